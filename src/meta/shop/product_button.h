#pragma once

#include <string>

#include "screens/widgets/product_detail.h"

namespace Vostrel {

/// An item that is earned by watching several videos. The count so far is kept in the preferences.
class ProductButton : public Component {
public:
    void Describe(Fields& f) override;
    void Expose(Methods& m) override;

    /// Asks for the next video.
    void FakePurcharseSucceed();
    void OnPurchaseRestored() {}

    int fakeID = 1;    // the videos it takes; items of one kind with the same number share their count
    int genCount = 0;  // the gems it pays; for gold, worked out from the level
    ProductDetail::ShopItemType shopType = ProductDetail::ShopItemType::GEM;

private:
    void Enabled() override;
    std::string CounterKey() const;
    int VideosWatched() const;
    void OnVideoWatched();
    void Grant();
    void UpdateGoldAmount();
    void ShowCount(int watched);

    Ref<Object> imgVideo;
    Ref<Label> numTxt;     // videos watched and needed
    Ref<Label> numberTxt;  // the amount of gold
};

}  // namespace Vostrel
