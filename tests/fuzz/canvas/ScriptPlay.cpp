/*
 * Turns one decoded figure or picture command into calls on a canvas. A figure's points are taken
 * by position, so each kind needs the point count that PointsOf gives it when the reader builds
 * the figure. A picture is either a bitmap that holds one outlined, filled rectangle, or a
 * metafile recorded with a rectangle, an ellipse and a diagonal, then drawn at its corner or
 * stretched into its place.
 */
#include "tests/fuzz/canvas/CanvasScript.h"

namespace fuzz::canvas {

void PlayFigure(TCanvas& c, const FigureCommand& figure)
{
    // The cases index p without checks: moves, line ends and text come with one point, Line,
    // Rectangle, Ellipse and Region with two, and the four arc kinds with four.
    const std::vector<TPoint>& p = figure.Points;
    const int n = int(p.size());
    switch (figure.Kind) {
    case Figure::MoveTo: c.MoveTo(p[0].X, p[0].Y); break;
    case Figure::LineTo: c.LineTo(p[0].X, p[0].Y); break;
    case Figure::Line:
        c.MoveTo(p[0].X, p[0].Y);
        c.LineTo(p[1].X, p[1].Y);
        break;
    case Figure::Polyline: c.Polyline(p.data(), n); break;
    case Figure::Polygon: c.Polygon(p.data(), n); break;
    case Figure::Rectangle: c.Rectangle(p[0].X, p[0].Y, p[1].X, p[1].Y); break;
    case Figure::Ellipse: c.Ellipse(p[0].X, p[0].Y, p[1].X, p[1].Y); break;
    case Figure::Arc: c.Arc(p[0].X, p[0].Y, p[1].X, p[1].Y, p[2].X, p[2].Y, p[3].X, p[3].Y); break;
    case Figure::ArcTo: c.ArcTo(p[0].X, p[0].Y, p[1].X, p[1].Y, p[2].X, p[2].Y, p[3].X, p[3].Y); break;
    case Figure::Chord: c.Chord(p[0].X, p[0].Y, p[1].X, p[1].Y, p[2].X, p[2].Y, p[3].X, p[3].Y); break;
    case Figure::Pie: c.Pie(p[0].X, p[0].Y, p[1].X, p[1].Y, p[2].X, p[2].Y, p[3].X, p[3].Y); break;
    case Figure::PolyBezier: c.PolyBezier(p.data(), n); break;
    case Figure::PolyBezierTo: c.PolyBezierTo(p.data(), n); break;
    case Figure::Region: c.PaintRgn(CreateRectRgn(p[0].X, p[0].Y, p[1].X, p[1].Y)); break;
    case Figure::Close: c.CloseFigure(); break;
    case Figure::Text: c.TextOut(p[0].X, p[0].Y, figure.Text); break;
    case Figure::Count: break;
    }
}

void PlayPicture(TCanvas& c, const PictureCommand& picture, bool metafile)
{
    const int w = picture.Width, h = picture.Height;
    const TRect& at = picture.Place;
    // An image is a bitmap of the picture's size, drawn unscaled at the corner of Place; it never
    // stretches.
    if (!metafile) {
        TBitmap bitmap(w, h);
        bitmap.Canvas().Pen.Color = picture.Outline;
        bitmap.Canvas().Brush.Color = picture.Fill;
        bitmap.Canvas().Rectangle(0, 0, w, h);
        c.Draw(at.Left, at.Top, bitmap);
        return;
    }
    TMetafile recorded(w, h);
    {
        // This block ends the recording canvas before the metafile is drawn onto c.
        TMetafileCanvas m(recorded);
        m.Pen = ExtCreatePen(PS_GEOMETRIC, picture.PenWidth, picture.Outline);
        m.Brush.Color = picture.Fill;
        m.Rectangle(0, 0, w, h);
        m.Ellipse(0, 0, w, h);
        // A diagonal from the bottom-left pixel to the top-right one.
        m.MoveTo(0, h - 1);
        m.LineTo(w - 1, 0);
    }
    // Only a stretched picture uses all of Place; otherwise only its corner counts.
    if (picture.Stretch)
        c.StretchDraw(at, recorded);
    else
        c.Draw(at.Left, at.Top, recorded);
}

} // namespace fuzz::canvas
