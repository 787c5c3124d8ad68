#pragma once

#include "screens/declarations.h"

namespace Vostrel {

/// A toast with three fixed messages, which are its children.
class PopupInfo : public Component {
public:
    enum class PopupInfoType { NothinToRestore, RVNotAvailable, NotEnoughGems };

    void Describe(Fields& f) override;

    /// Chooses the message.
    void Init(PopupInfoType type);
    /// Chooses the message, and shows it for a second.
    void Show(PopupInfoType type);

private:
    Ref<Object> nothingToRestore, rvNotAvailable, notEnoughGems;
};

}  // namespace Vostrel
