#pragma once

#include <string>

#include "kit/namespaces.h"

namespace Vostrel {

class ColorTweener;

/// One overlay of a tutorial: a dark fade and then, where it has them, a prompt, a button and a mask.
class TutorialScreen : public Component {
public:
    void Describe(Fields& f) override;
    void Expose(Methods& m) override;

    /// Closes by itself after that much real time; with 0 it stays.
    void ShowTutorial(float autocompleteTime = 0);
    void HideTutorial();

    /// For the overlay's buttons.
    void SelectUnit(const std::string& unitName);
    void UpgradeUnit(const std::string& unitName);
    void GiveCurrency(int amount);

    /// Its listeners hear one dismissal only.
    Event<> onTutorialDismissed;

private:
    void Created() override;
    void Disabled() override;
    void ShowParts(bool shown);

    Ref<ColorTweener> blackOverlay;
    Ref<Object> tutorialPrompt, cancelTutorialButton, mask;
    bool dismissedByDrawing = false;
    bool wasShown = false;
};

}  // namespace Vostrel
