/*
 * Recurses through plain sprites too, so a widget nested inside one is still reached; the starting
 * sprite itself gets no call.
 */
#include "ui/widgets/IterateResize.h"

#include "ui/widgets/GUIBase.h"

void IterateResize::iterate(const Sprite& node) {
    const int count = node.numChildren();
    for (int i = 0; i < count; ++i) {
        Sprite* child = node.getChildAt(i);
        if (!child)
            continue;
        if (auto* widget = dynamic_cast<GUIBase*>(child))
            widget->handleResize();
        iterate(*child);
    }
}
