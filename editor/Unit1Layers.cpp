// The layer and group buttons: default and copied states of a view, the glyphs, the write layer's caption.
#include "editor/Unit1.h"

#include <QImage>

void TForm1::SetDefaultLayState() {}

void TForm1::CheckLayDisplay() {}

void TForm1::CheckLayGrpDisplay() {}

void TForm1::CopyJwwLayState(int32_t) {}

void TForm1::ShowWriteLayName() {}

QImage& TForm1::BmpJoin(QImage& Dest, const QImage&)
{
    return Dest;
}
