#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "bridge/video_data.h"
#include "kit/namespaces.h"

namespace platform {
class AudioSource;
class Button;
class Label;
}  // namespace platform

namespace Vostrel {

class TimeManager;

/// The one way to the regional publisher's ads and statistics. It lives across scene loads, and applies every channel
/// rule itself: in the channels "sucai" and "common" there are no ads and rewards are paid at once.
class OVRAManager : public Component {
public:
    /// Logged as errors, though nothing is wrong.
    static constexpr std::string_view OPPO_NOTICE = "oppo插屏页面打开主动弹出";
    static constexpr std::string_view NO_LONGER_NEW_NOTICE = "已经不是新用户";

    void Describe(Fields& f) override;

    /// The bridge created last.
    static Ref<OVRAManager> instance() { return current; }

    /// An interstitial, if the channel, the level and the player's newness allow one.
    void OnShowAdPlaque(std::string_view placement, int level);
    /// For the moment a popup opens, which is when "oppo" channels show theirs.
    void OnShowAdPlaqueOppo(std::string_view placement, int level);
    /// For the moment a popup closes, which is when the other channels show theirs.
    void OnShowAdPlaqueNoOppo(std::string_view placement, int level);

    void ShowAdBanner();
    void HideAdBanner();
    /// The home screen's native ad.
    void OnShowZk();
    void OnHideZk();
    /// The native ad below a popup, which takes the banner's place.
    void OnShowMSG(std::string_view title = {});
    void OnHideMSG(std::string_view placement = VideoData::load_msg);

    /// A rewarded video. `callback` pays the reward: later, at once in a channel without ads, or never.
    /// It may outlive the caller, so it should hold a `Ref`.
    void OnShowAd(std::string_view placement, Action callback);
    /// Shows the icon unless the server hides video icons.
    void CheckAdReady(Ref<Object> videoIcon);
    /// Shows the button if pressing it can pay. The icon may be empty.
    void CheckAdReady(std::string_view placement, Ref<Object> button, Ref<Object> videoIcon);
    bool CheckAdReady(std::string_view placement) const;

    void OnTjCustom(std::string_view eventId);
    void OnTjCustom(std::string_view eventId, std::string_view key, std::string_view value);
    void OnTjStartLevel(int level);
    void OnTjStartWin(int level);
    void OnTjLevelFail(int level);

    /// Wires the settings' feedback, more-games, user-agreement and privacy buttons. Any argument may be empty.
    void OnShowBtnByChanel(Ref<Button> fkBtn, Ref<Button> moreGameBtn, Ref<Button> yhBtn, Ref<Button> ysBtn,
                           Ref<Object> fkPanel, Ref<Object> oppoText, Ref<Label> fkEmailText);
    /// Whether the channel is one without ads.
    bool GetChannel() const;
    /// Whether the channel's id contains the text.
    bool GetChannel(std::string_view channel) const;
    /// The channel's contact address.
    std::string GetCompany() const;
    /// `callback` gets the key's value, if the configuration loads.
    void GetServerConfig(std::string key, std::function<void(const std::string&)> callback);

    void ShowTip(std::string_view text);
    /// A nickname; never the last of the list.
    std::string GetRandProperty() const;

    /// 1 while interstitials are held back from a new player, then 0 for good.
    int isNewUser() const;

    Routine DelayInvoke();
    Routine DelayHideAdBannerInvoke();
    Routine DelayInvokeHideMSG();

private:
    void Created() override;
    void Started() override;
    void Frame() override;

    bool AreInterstitialsOn() const;
    void OpenInterstitial(std::string_view placement, int level);
    void OnVideoPaid(bool playAgain);
    void TimeTOCanShow() { canShowAdPlaque = true; }
    void StartGetNewUser();
    void ScheduleSetNewUser();
    void SetNewUser();

    static inline Ref<OVRAManager> current;

    Ref<Object> m_mainHT;    // where the home screen's native ad goes
    Ref<Object> m_bottomHT;  // where a popup's goes
    Ref<Label> m_tip;
    Ref<Object> m_exitPanel;
    Ref<AudioSource> m_bGM;
    Ref<TimeManager> m_timeManager;

    bool canShowAdPlaque = true;  // false for a while after a paid video
    int newUserSeconds = 60;      // until the server says otherwise
    RoutineHandle newUserTimer;
};

}  // namespace Vostrel
