// Save and Save As of the layout file.
#include "editor/Unit1/Unit1.h"

#include "editor/controls/StatusBar.h"
#include "editor/Unit1/Unit1FileParts.h"
#include "engine/Zovunit.h"

#include <filesystem>
#include <system_error>

namespace {

constexpr char kSaved[] = "保存完了。";

// Writes the layout file; a failure is shown and gives false, the old file intact.
bool WriteLayout(TForm1& form, const std::string& fileName)
{
    try {
        // A failure is seen only as an exception from SaveLayoutFile.
        SaveLayoutFile(fileName);
    } catch (const std::exception& e) {
        filecmd::ShowError(form, e.what());
        return false;
    }
    return true;
}

// The name as typed, with ".zov" appended unless it holds that already.
std::string WithLayoutExtension(const std::string& name)
{
    // The extension is searched for anywhere in the name, case-sensitively. "plan" becomes
    // "plan.zov", "a.zov.bak" stays as it is, and "PLAN.ZOV" becomes "PLAN.ZOV.zov".
    return name.find(".zov") == std::string::npos ? name + ".zov" : name;
}

} // namespace

bool TForm1::FileSave1Execute()
{
    if (LayFileName.empty()) {
        const bool saved = FileSaveAs1Execute();
        // A save that went through Save As leaves no result behind; SaveAsResult goes back to 0.
        SaveAsResult = 0;
        return saved;
    }
    if (!WriteLayout(*this, LayFileName))
        return false;
    StatusBar1->SetPanelText(1, QString::fromUtf8(kSaved));
    Modified = false;
    return true;
}

bool TForm1::FileSaveAs1Execute()
{
    SaveAsSaved = false;
    if (const auto name = Dialogs().SaveFile(this, FileSaveAs1Dialog))
        FileSaveAs1SaveDialogCanClose(*name);
    // This runs even after a cancelled dialog, turning SaveAsSaved into result 1 (saved) or 2.
    // Only 1 counts as saved.
    FileSaveAs1SaveDialogClose();
    return SaveAsResult == 1;
}

void TForm1::FileSaveAs1SaveDialogCanClose(const std::string& FileName)
{
    // The folder comes from the old name, read before LayFileName is replaced.
    FileSaveAs1Dialog.InitialDir =
        LayFileName.empty() ? std::string() : std::filesystem::path(LayFileName).parent_path().string();
    const std::string name = WithLayoutExtension(FileName);
    std::error_code ec;
    // When the user declines to overwrite, the method returns with SaveAsSaved still false, so the
    // result becomes 2.
    if (std::filesystem::exists(name, ec) &&
        Dialogs().MessageDlg(this, "同名ファイルがあります。上書き保存しますか？", TMsgDlgType::mtWarning,
                             mbYes | mbNo) != mrYes)
        return;
    if (!WriteLayout(*this, name))
        return;
    LayFileName = name;
    filecmd::ShowFileCaption(*this, name);
    filecmd::EnableSave(*this, true);
    StatusBar1->SetPanelText(1, QString::fromUtf8(kSaved));
    SaveAsResult = 1;
    SaveAsSaved = true;
    Modified = false;
}

void TForm1::FileSaveAs1SaveDialogClose()
{
    SaveAsResult = SaveAsSaved ? 1 : 2;
}
