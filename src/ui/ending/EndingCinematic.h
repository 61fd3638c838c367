#pragma once

#include "display/text/TextField.h"
#include "ui/ending/HexagonMonolith.h"
#include "ui/widgets/GUIBase.h"
#include "view/renderers/StarfieldRenderer.h"

#include <array>

// The ending, 35 seconds from the moment it has faded in. The stars rush outward, a ring folds into a
// monolith, a beam turns the screen white around it, and the white opens from its outline onto "the end."
class EndingCinematic final : public GUIBase {
public:
    EndingCinematic();

    void show(bool instant = false) override;
    void handleResize() override;

private:
    void handleShowComplete() override;
    void handleHideComplete() override;

    // From the back to the front.
    std::array<Sprite*, 5> cast();

    void reset();
    void stopTimeline();
    void animateStars();
    void animateMonolith();
    void animateLight();
    void startWhiteHex();

    StarfieldRenderer _stars;

    // The beam, and then the white screen with a window in it.
    Renderable _white;
    HexagonMonolith _whitehex;
    HexagonMonolith _hex;
    TextField _text;
};
