// The layer and group buttons: the default and the copied layer table of a view,
// the buttons' glyphs with the write layer and group they find, and the caption
// of the write layer.
#include "editor/Unit1/Unit1.h"

#include "editor/controls/Buttons.h"
#include "editor/Unit1/Unit1LayersParts.h"
#include "engine/Zovunit.h"
#include "platform/Cp932.h"

#include <QImage>
#include <QLabel>

#include <map>
#include <string>

using layers::CurrentView;

namespace {

// A glyph of the program's resources by its name, 16 x 16, 32 bits a pixel.
const QImage& Glyph(const std::string& name)
{
    static std::map<std::string, QImage> loaded;
    auto it = loaded.find(name);
    if (it == loaded.end()) {
        QImage image(QStringLiteral(":/glyphs/") + QString::fromStdString(name));
        if (image.isNull()) {
            image = QImage(16, 16, QImage::Format_RGB32);
            image.fill(Qt::white);
        }
        it = loaded.emplace(name, image.convertToFormat(QImage::Format_RGB32)).first;
    }
    return it->second;
}

char HexDigit(int32_t v)
{
    return "0123456789ABCDEF"[v & 0xF];
}

// The marks of one entry, as its button shows them.
struct TEntryMarks {
    int Number;     // the digit shown
    uint32_t State; // 0 hidden, 1 grey, 2 editable, 3 write
    uint32_t Protect;
    bool HasLine;
    bool HasText;
};

} // namespace

void TForm1::SetDefaultLayState()
{
    CLayCount* view = CurrentView();
    if (!view)
        return;
    for (JwwGroup& g : view->Groups) {
        for (JwwLayer& l : g.Layers)
            l.LayState = 2;
        g.Layers[0].LayState = 3;
        g.GroupState = 2;
    }
    view->Groups[0].GroupState = 3;
}

void TForm1::CopyJwwLayState(int32_t ViewNo)
{
    CLayMain* lay = CurrentLayout();
    if (!lay || ViewNo < 0 || ViewNo >= static_cast<int32_t>(lay->Views.size()))
        return;
    CLayCount& view = lay->Views[ViewNo];
    if (ViewNo == 0)
        view.Name = JwwHeader.Memo;
    view.WriteGroup = static_cast<int32_t>(JwwHeader.WriteGroup);
    // The group record holds just the states, write layer, scale and protect modes to copy.
    view.Groups = JwwHeader.Groups;
}

QImage& TForm1::BmpJoin(QImage& Dest, const QImage& Source)
{
    const QImage src = Source.convertToFormat(QImage::Format_RGB32);
    Dest = Dest.convertToFormat(QImage::Format_RGB32);
    const int w = std::min({16, Dest.width(), src.width()});
    const int h = std::min({16, Dest.height(), src.height()});
    for (int y = 0; y < h; ++y) {
        auto* d = reinterpret_cast<QRgb*>(Dest.scanLine(y));
        const auto* s = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        for (int x = 0; x < w; ++x)
            d[x] = (d[x] & s[x]) | 0xFF000000;
    }
    return Dest;
}

namespace {

// The glyph of one entry: its digit (blank when hidden), the bars of what it holds,
// the circle or square of its state (red for the write entry) and the stroke or X of its protect mode.
QImage EntryGlyph(TForm1& form, const TEntryMarks& m, const char* editable, const char* write)
{
    QImage glyph = Glyph(m.State != 0 ? "NUM" + std::to_string(m.Number) : "Nill");
    if (m.HasLine)
        form.BmpJoin(glyph, Glyph("BarLine"));
    if (m.HasText)
        form.BmpJoin(glyph, Glyph("BarText"));
    if (m.State == 2)
        form.BmpJoin(glyph, Glyph(editable));
    else if (m.State == 3)
        form.BmpJoin(glyph, Glyph(write));
    if (m.Protect == 1)
        form.BmpJoin(glyph, Glyph("CROSS1"));
    else if (m.Protect == 2)
        form.BmpJoin(glyph, Glyph("CROSS2"));
    return glyph;
}

} // namespace

void TForm1::CheckLayDisplay()
{
    if (const CLayCount* view = CurrentView()) {
        const JwwGroup& group = view->Groups[WriteGroupNo & 0xF];
        for (int i = 0; i < 16; ++i) {
            const JwwLayer& l = group.Layers[i];
            const int index = 16 * (WriteGroupNo & 0xF) + i;
            const QImage glyph = EntryGlyph(*this, {i, l.LayState, l.LayProtect, LayHasLine[index] != 0,
                                                    LayHasText[index] != 0}, "CircleBK", "CircleRD");
            if (l.LayState == 3)
                WriteLay = i;
            if (TSpeedButton* b = RayButtons[i]) {
                b->SetGlyph(glyph);
                if (l.LayState == 3)
                    b->SetDown(true);
            }
        }
    }
    ShowWriteLayName();
}

void TForm1::CheckLayGrpDisplay()
{
    if (const CLayCount* view = CurrentView()) {
        for (int g = 0; g < 16; ++g) {
            const JwwGroup& group = view->Groups[g];
            const QImage glyph = EntryGlyph(*this, {g, group.GroupState, group.GroupProtect, GrpHasLine[g] != 0,
                                                    GrpHasText[g] != 0}, "RectBK", "RectRD");
            if (group.GroupState == 3) {
                WriteGroupNo = g;
                Panel5->setText(QString(QChar(HexDigit(g))));
            }
            if (TSpeedButton* b = RayButtons[16 + g]) {
                b->SetGlyph(glyph);
                if (group.GroupState == 3)
                    b->SetDown(true);
            }
        }
    }
    ShowWriteLayName();
}

void TForm1::ShowWriteLayName()
{
    const int32_t g = WriteGroupNo & 0xF;
    const int32_t l = WriteLay & 0xF;
    const std::string caption = std::string("[") + HexDigit(l) + "-" + HexDigit(g) + "]" +
                                JwwHeader.LayerName[16 * g + l] + "- " + JwwHeader.GroupName[g];
    sbtnLayName->setText(QString::fromStdString(platform::Cp932ToUtf8(caption)));
    sbtnLayName->setFixedWidth(6 * static_cast<int>(caption.size()));
}
