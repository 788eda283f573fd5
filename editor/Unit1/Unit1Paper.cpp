// The paper button and its menu: the one sheet size that all layouts share.
#include "editor/Unit1/Unit1.h"

#include "editor/controls/Buttons.h"
#include "editor/Unit1/Unit1FileParts.h"
#include "engine/Zovunit.h"
#include "engine/jwwDraw/jwwDrawView.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

void TForm1::sbtnPaperSizeClick(QObject*)
{
    const QPoint at = QCursor::pos();
    PopupMenu2->popup(QPoint(at.x() - PopupMenu2->sizeHint().width() / 2, at.y() - 100));
}

void TForm1::PaperSizeChange(QAction* Sender)
{
    const int code = Sender ? Sender->data().toInt() : -1;
    if (code < 0 || code > 4)
        return;
    PaperNo = code;
    sbtnPaperSize->setText(QStringLiteral("A-") + QString::number(PaperNo));
    SetPaperSize(static_cast<uint32_t>(PaperNo));
    // The zoom and the visible window stay: the sheet is redrawn where it is.
    filecmd::RenderSheet(*this);
}
