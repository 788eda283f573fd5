/*
 * Checks view indices against the current layout: a view counts only when its index lies in 0 ..
 * ViewHigh and inside all three per-view vectors. The other two functions filter through this
 * check and give -1 or nothing when no layout is current.
 */
#include "editor/Unit1/LayoutViews.h"

#include "editor/controls/ViewNodes.h"

bool ViewExists(const CLayMain& Lay, int32_t ViewNo)
{
    if (ViewNo < 0 || ViewNo > Lay.ViewHigh)
        return false;
    const auto i = static_cast<size_t>(ViewNo);
    // All three sizes are checked, so ViewHigh 3 with only three Shikaku entries rejects view 3.
    return i < Lay.Views.size() && i < Lay.Shikaku.size() && i < Lay.ViewShow.size();
}

int32_t CurrentViewNo()
{
    const CLayMain* lay = CurrentLayout();
    return lay && ViewExists(*lay, lay->ViewIndex) ? lay->ViewIndex : -1;
}

std::vector<int32_t> MovableViews(const QTreeWidget& Tree)
{
    std::vector<int32_t> views;
    const CLayMain* lay = CurrentLayout();
    if (!lay)
        return views;
    for (int32_t w : SelectedViewIndices(Tree))
        if (w >= 1 && ViewExists(*lay, w))
            views.push_back(w);
    return views;
}
