#pragma once

#include <vector>

#include "screens/declarations.h"

namespace Vostrel {

/// The daily sign-in: a cycle of gem rewards, one for each calendar day, doubled by a video.
class PopupSign : public Component {
public:
    void Describe(Fields& f) override;
    void Expose(Methods& m) override;

    /// The index of the next reward, kept in the preferences. One outside the list counts as 0.
    int signDay() const;
    void CheckSignGet();
    void OnClickGet();
    void OnClickGetRV();

private:
    void Enabled() override;
    void Disabled() override;
    void TakeReward(int multiplier);

    Ref<Object> btnDouble, rvImg;
    std::vector<Ref<Object>> signList;  // each day's "taken" mark
    std::vector<int> signRewardList{10, 15, 20, 25, 40};
};

}  // namespace Vostrel
