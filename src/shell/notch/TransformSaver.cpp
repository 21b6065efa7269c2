/*
 * Carries a layout from one run to another through the list in SOData. A run that finds the list
 * empty records the rectangles below this object; a run that finds it filled writes them back, on
 * a notched screen only.
 */
#include "shell/notch/TransformSaver.h"

#include <algorithm>

#include "shell/notch/ScreenShape.h"

namespace zezavedi::game {
namespace {

TransformInfo Record(const Transform& rect) {
    return {rect.Pivot(),     rect.AnchoredPosition(), rect.AnchorMax(), rect.AnchorMin(),
            rect.OffsetMax(), rect.OffsetMin(),        rect.SizeDelta()};
}

void Impose(const TransformInfo& info, Transform& rect) {
    rect.SetPivot(info.pivot);
    rect.SetAnchoredPosition(info.anchoredPosition);
    rect.SetAnchors(info.anchorMin, info.anchorMax);
    rect.SetOffsets(info.offsetMin, info.offsetMax);
    rect.SetSizeDelta(info.sizeDelta);
}

}  // namespace

void TransformSaver::DoTheStuff() {
    std::vector<SceneObject*> childrenRects;
    Object().FindFirst(
        [&childrenRects](SceneObject& object) {
            childrenRects.push_back(&object);
            // Refusing every object keeps the search going, so it visits them all and serves as a
            // walk.
            return false;
        },
        Search::IncludeInactive);

    std::vector<TransformInfo>& infos = SOData->tInfos;
    if (infos.empty()) {
        for (const SceneObject* rect : childrenRects) {
            infos.push_back(Record(*rect));
        }
    } else if (CountsAsNotched()) {
        // Records and rectangles are paired by position, so the tree must keep the order it was
        // recorded in. With five records and three rectangles, three are set.
        for (std::size_t index = 0; index < std::min(infos.size(), childrenRects.size()); ++index) {
            Impose(infos[index], *childrenRects[index]);
        }
    }
}

}  // namespace zezavedi::game
