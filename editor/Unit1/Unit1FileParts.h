#pragma once
// Steps that the file commands share: emptying the document, the enabling of the
// commands by document state, the captions, and the messages.
#include <string>

class TForm1;

namespace filecmd {

// New without its question: an empty document on the current paper, not yet rendered.
void ClearDocument(TForm1& Form);
// DrawLayout into the off-screen bitmap and a repaint.
void RenderSheet(TForm1& Form);

// The layout and edit tools; 読込 is their opposite.
void EnableDocumentTools(TForm1& Form, bool Enabled);
void EnableSave(TForm1& Form, bool Enabled);

// "S=1/" and the scale of the group shown for the current view.
void ShowGroupScale(TForm1& Form);
// The window's caption for a layout file: its name without the folder, " - Folioset".
void ShowFileCaption(TForm1& Form, const std::string& LayoutFile);
// The tree's root for the loaded drawing, captioned with its memo (its path when the memo is a bare line break).
void AddBaseNode(TForm1& Form);

// A plain message box, and the error box of a failure the run time reports.
void ShowMessage(TForm1& Form, const std::string& Text);
void ShowError(TForm1& Form, const std::string& Text);

} // namespace filecmd
