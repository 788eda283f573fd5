// The main window from its creation to its destruction: the first idle render,
// resizing, the closing with its save question, the help and about commands.
#include "editor/Unit1/Unit1.h"

#include "editor/controls/PaintBox.h"
#include "editor/controls/Buttons.h"
#include "editor/TABPGDLG/TABPGDLG.h"
#include "editor/Unit1/WindowPlacement.h"
#include "engine/UnitGvar.h"
#include "engine/Zovunit.h"
#include "engine/jwwDraw/jwwDrawLayout.h"
#include "engine/jwwDraw/jwwDrawView.h"

#include <QCloseEvent>
#include <QLayout>
#include <QTimer>
#include <QWindow>

namespace {

// Places the children of a window that is not shown yet, so that their sizes are
// those the window will show.
void LayOut(QWidget& w)
{
    if (QLayout* l = w.layout()) {
        l->activate();
        l->setGeometry(w.contentsRect());
    }
    for (QWidget* child : w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            LayOut(*child);
}

} // namespace

void TForm1::FormCreate()
{
    // Asked before the placement gives a state: the answer is for the normal frame. With it the
    // window is shown at its normal geometry at once, and a restore from maximised lands there.
    const std::optional<QMargins> margins = frameExtentsWatch_.Ask();
    PlaceFrame(*this, QRect(pos(), QSize(1024, 800)), margins);
    LoadWindowPos(margins);
    if (margins)
        normalFrame_ = TNormalFrame{*margins, geometry().marginsAdded(*margins)};
    else
        placedFrame_ = TPlacedFrame{frameGeometry(), QMargins(), QSize()};
    framedFit_ = true;
    LayOut(*this);

    // No help library exists here: the help command has nothing to open.
    BackBmp = std::make_unique<TBitmap>(3 * PaintBox1->width(), 3 * PaintBox1->height());
    LayHead.LayHigh = 0;
    DocLoaded = false;

    for (int i = 0; i < 16; ++i) {
        RayButtons[i] = findChild<TSpeedButton*>(QStringLiteral("SpBtnRay%1").arg(i));
        RayButtons[16 + i] = findChild<TSpeedButton*>(QStringLiteral("SpBtnRayGroup%1").arg(i));
    }
    LayAllState = 2;
    GrpAllState = 2;

    delete JwwBlockList;
    JwwBlockList = new TJWWBlockList;

    Lays.assign(1, FreshLayout());
    LayHead.LayName.assign(1, std::string());
    LayHead.LayIndex = 0;

    SetDefaultLayState();
    CheckLayDisplay();
    CheckLayGrpDisplay();

    Zoom = 0.0;
    SetPaperSize(1);
    ViewReady = true;
    ResizeView(*PaintBox1);
    fittedBox_ = PaintBox1->size();

    // The first idle comes once the message loop runs, after the other forms (and
    // the settings) are made.
    idleDone_ = false;
    QTimer::singleShot(0, this, &TForm1::ApplicationEvents1Idle);
}

void TForm1::ApplicationEvents1Idle()
{
    if (idleDone_ || !BackBmp)
        return;
    idleDone_ = true;
    FollowFrame();
    ShowWriteLayName();
    // The window has its shown size only now: the empty sheet is fitted to it, and
    // that fit renders; otherwise the sheet is rendered as fitted at creation.
    if (PaintBox1->size() != fittedBox_ && !PaintBox1->size().isEmpty()) {
        Zoom = 0.0;
        FormResize();
    } else {
        DrawLayout(BackBmp->Canvas());
    }
    PaintBox1->Invalidate();
}

bool TForm1::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    const QEvent::Type type = event->type();
    if (type == QEvent::WindowStateChange && windowState() == Qt::WindowNoState &&
        static_cast<QWindowStateChangeEvent*>(event)->oldState() != Qt::WindowNoState)
        FollowRestore();
    if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowStateChange)
        FollowFrame();
    return handled;
}

void TForm1::FrameExtentsPublished()
{
    if (placedFrame_)
        placedFrame_->AwaitsExtents = false;
    FollowFrame();
}

QMargins TForm1::FrameExtents()
{
    return frameExtentsWatch_.Extents().value_or(FrameMargins(*this));
}

void TForm1::FollowFrame()
{
    // The window manager frames the window when it likes, often after the first idle; once it
    // has, a frame placed without its margins is given the normal size asked for, and the sheet
    // is fitted to what it left.
    const QMargins m = FrameExtents();
    const bool normal = windowState() == Qt::WindowNoState;
    if (normal && !m.isNull())
        normalMargins_ = m;
    if (placedFrame_ && normal && isVisible())
        FollowPlacedFrame(m);
    // Once the placed frame is settled, the frame it settled at is the normal one.
    FollowNormalFrame();
    // Qt's own margins come with the framed geometry: the sheet waits for them, and for the frame
    // of the state: a window that starts maximised is framed at its normal place first.
    const bool normalPlace = normalFrame_ && geometry() == normalFrame_->Frame.marginsRemoved(normalFrame_->Margins);
    const bool stateFramed = normal ? !placedFrame_ : !normalPlace;
    if (framedFit_ && !FrameMargins(*this).isNull() && stateFramed) {
        framedFit_ = false;
        if (!DocLoaded) {
            Zoom = 0.0;
            FormResize();
        }
    }
}

void TForm1::FollowRestore()
{
    if (placedFrame_) {
        // The window manager publishes the normal frame's extents after the restore, if at all.
        placedFrame_->AwaitsExtents = frameExtentsWatch_.Extents().has_value();
        placedFrame_->Restored = true;
        return;
    }
    // Some window managers restore the state alone and leave the maximised geometry: the window
    // is given its normal frame itself. The server's geometry tells whether a move came since.
    const std::optional<QRect> client = frameExtentsWatch_.ClientNow();
    const std::optional<QMargins> m = frameExtentsWatch_.ExtentsNow();
    if (normalFrame_ && client && m && CoversAvailableArea(*this, client->marginsAdded(*m)))
        RequestGeometry(normalFrame_->Frame.marginsRemoved(normalFrame_->Margins));
}

void TForm1::RequestGeometry(const QRect& client)
{
    // Asked of the window, not of the widget: the widget takes the geometry that the window
    // manager gives, and keeps no size that it refused (a tiling one).
    if (QWindow* w = windowHandle())
        w->setGeometry(client);
}

void TForm1::FollowNormalFrame()
{
    // A frame is the normal one only while the window is settled in its normal state, with the
    // extents of that moment (a theme may change them). Window managers set the geometry, the
    // extents and the state in orders of their own: the extents are read afresh, and a frame
    // that covers the available area is a maximised one whose state is still to come.
    if (placedFrame_ || windowState() != Qt::WindowNoState || !isVisible() || !Settled())
        return;
    KeepNormalFrame(frameExtentsWatch_.ExtentsNow());
}

void TForm1::KeepNormalFrame(const std::optional<QMargins>& published)
{
    if (!published)
        return;
    const QRect frame = geometry().marginsAdded(*published);
    if (!CoversAvailableArea(*this, frame))
        normalFrame_ = TNormalFrame{*published, frame};
}

bool TForm1::Settled()
{
    // A window manager may change the state one axis at a time, and the geometry with each; Qt
    // tells of each later. The window is followed once the window manager holds it normal and Qt
    // has told of the geometry that the server holds: else an event is still to come.
    const std::optional<QRect> client = frameExtentsWatch_.ClientNow();
    return frameExtentsWatch_.StateNormalNow() && (!client || *client == geometry());
}

void TForm1::FollowPlacedFrame(const QMargins& m)
{
    if (!Settled())
        return;
    TPlacedFrame& placed = *placedFrame_;
    const QRect frame = geometry().marginsAdded(m);
    // Only a size that the program gave is corrected, and a restore that left the maximised one:
    // a size that the window manager chose (a tiling one) or a user's is kept.
    const bool leftMaximised = placed.Restored && CoversAvailableArea(*this, frame);
    const bool ownSize = size() == placed.Frame.size() || size() == placed.AskedSize || leftMaximised;
    if (m.isNull() ? frame != placed.Frame : (frame == placed.Frame && !placed.AwaitsExtents) || !ownSize) {
        // Framed as asked, sized by another, or placed elsewhere with no frame to wait for (no
        // window manager). The frame is the normal one now, while the window is settled: a
        // maximising that follows at once leaves no settled moment to see it again.
        placedFrame_.reset();
        KeepNormalFrame(frameExtentsWatch_.Extents());
    } else if (!m.isNull() && (m != placed.AskedWith || leftMaximised)) {
        // Margins newly known, or those of another state (just restored from maximised). At the
        // first framing the place is the window manager's reading of one asked without margins
        // (fluxbox may shift it a pixel): the placed frame is asked for. Later, a place that the
        // program did not give, a user's move, is kept.
        const QPoint at = geometry().topLeft();
        const bool firstFraming = !placed.Restored && !placed.AskedSize.isValid();
        const bool ownPlace = leftMaximised || firstFraming || at == placed.Frame.topLeft() ||
                              at == placed.Frame.marginsRemoved(placed.AskedWith).topLeft();
        QRect to = placed.Frame;
        if (!ownPlace)
            to.moveTopLeft(frame.topLeft());
        placed.AskedWith = m;
        placed.AskedSize = placed.Frame.size().shrunkBy(m);
        placed.Restored = false;
        RequestGeometry(to.marginsRemoved(m));
    } else if (size() == placed.AskedSize && frame != placed.Frame) {
        // The window manager gave the size but another place: its place is kept.
        placedFrame_.reset();
        KeepNormalFrame(frameExtentsWatch_.Extents());
    }
}

void TForm1::FormResize()
{
    // A paint box without area (a minimised window) keeps the bitmap it has.
    if (!ViewReady || !BackBmp || PaintBox1->width() <= 0 || PaintBox1->height() <= 0)
        return;
    // With no zoom yet (a drawing just read) the view is fitted instead.
    if (Zoom <= 0.0) {
        BackBmp->SetSize(3 * PaintBox1->width(), 3 * PaintBox1->height());
        ResizeView(*PaintBox1);
        DrawLayout(BackBmp->Canvas());
        return;
    }
    const TDPoint c{(ViewWin.X1 + ViewWin.X2) / 2, (ViewWin.Y1 + ViewWin.Y2) / 2};
    BmpSize = {3 * PaintBox1->height(), 3 * PaintBox1->width()};
    BackBmp->SetSize(BmpSize[kSizeWidth], BmpSize[kSizeHeight]);
    const double halfW = BmpSize[kSizeWidth] / 2.0 / Zoom;
    const double halfH = BmpSize[kSizeHeight] / 2.0 / Zoom;
    ViewWin = {c.X - halfW, c.Y - halfH, c.X + halfW, c.Y + halfH};
    DrawLayout(BackBmp->Canvas());
}

void TForm1::FormClose(QCloseEvent& event)
{
    SaveWindowPos();
    if (SaveQuestion())
        event.accept();
    else
        event.ignore();
}

bool TForm1::SaveQuestion()
{
    if (!Modified)
        return true;
    const int answer = Dialogs().MessageDlg(this, "内容が変更されています。変更を保存しますか？", TMsgDlgType::mtWarning,
                                            mbYes | mbNo | mbCancel);
    if (answer == mrNo)
        return true;
    if (answer != mrYes)
        return false;
    // Yes: the document is given up only when it has been written.
    if (!LayFileName.empty())
        return FileSave1Execute();
    const bool saved = FileSaveAs1Execute();
    SaveAsResult = 0;
    return saved;
}

void TForm1::FormDestroy()
{
    BlockTreeClear();
    delete JwwBlockList;
    JwwBlockList = nullptr;
    BackBmp.reset();
    // No late resize may reach the released bitmap.
    PaintBox1->OnResize = nullptr;
}

void TForm1::HelpContents1Execute()
{
    // No help file is shipped: the command does nothing.
}

void TForm1::HelpContextAction1Execute()
{
    Dialogs().About(this, "バージョン情報", "Folioset\nバージョン " FOLIOSET_VERSION);
}

void TForm1::Settei1Click()
{
    if (!PagesDlg)
        return;
    PagesDlg->show();
    PagesDlg->raise();
    PagesDlg->activateWindow();
}
