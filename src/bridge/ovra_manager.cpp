/*
 * Connects the game to the regional publisher: back key, channel-dependent buttons, legal pages,
 * tips, level events and the new-user flag. Its object outlives scene loads. Some seconds after
 * the start a timer runs StartGetNewUser, which may ask the server configuration for a waiting
 * time and schedules SetNewUser to clear the flag. Screens hand their buttons to
 * OnShowBtnByChanel, which accepts empty references.
 */
#include "bridge/ovra_manager.h"

#include <array>

#include "kit/timers/time_manager.h"
#include "platform/audio.h"
#include "platform/fields.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/number_text.h"
#include "platform/random.h"
#include "platform/regional_publisher.h"
#include "platform/scenes.h"
#include "platform/storage.h"
#include "platform/tween.h"
#include "platform/ui_controls.h"

namespace Vostrel {

namespace {

constexpr float NEW_USER_CHECK_DELAY = 5;
constexpr float TIP_START_HEIGHT = 300, TIP_END_HEIGHT = 600, TIP_SECONDS = 1;

constexpr std::array<std::string_view, 48> nameArray{
    "小明", "小红", "小刚", "小丽", "小华", "小芳", "小军", "小燕", "子涵", "子轩", "雨桐", "雨欣",
    "浩然", "浩宇", "欣怡", "思远", "思琪", "文博", "文静", "天佑", "天乐", "嘉怡", "嘉豪", "俊杰",
    "若兰", "若云", "志强", "志远", "晓东", "晓月", "安然", "安琪", "明轩", "明珠", "海涛", "海燕",
    "春生", "秋实", "冬梅", "夏雨", "一诺", "一鸣", "星辰", "星宇", "乐乐", "欢欢", "阳阳", "朵朵"};

RegionalPublisher& Kit() { return Service<RegionalPublisher>(); }

// Clearing first keeps repeated wiring from stacking actions, so one click runs one action. It
// also removes handlers that others added.
void SetOnlyAction(Button& button, const Tracked* owner, Action action) {
    button.onClick.Clear();
    button.onClick.Add(owner, std::move(action));
}

}  // namespace

void OVRAManager::Describe(Fields& f) {
    f("m_mainHT", m_mainHT).Optional();
    f("m_bottomHT", m_bottomHT).Optional();
    f("m_tip", m_tip).Optional();
    f("m_exitPanel", m_exitPanel).Optional();
    f("m_bGM", m_bGM);
    f("m_timeManager", m_timeManager).Optional();
}

void OVRAManager::Created() {
    Scenes::KeepAcrossLoads(Owner());
    current = this;
}

void OVRAManager::Started() {
    OnTjCustom("app_loading_show");
    After(NEW_USER_CHECK_DELAY, [this] { StartGetNewUser(); });
    // Counts as on until a setting is saved.
    m_bGM->SetOn(Preferences::GetInt("Sound", 1) == 1);
}

void OVRAManager::Frame() {
    // While the publisher covers the screen, the key press is not the game's to handle.
    if (!Input::BackWentDown() || Kit().IsCoveringScreen()) return;
    if (Kit().HasExitDialog()) {
        Kit().OpenExitDialog();
    } else if (m_exitPanel) {
        m_exitPanel->SetActive(true);
    }
}

// Compares the whole id, unlike the overload below.
bool OVRAManager::GetChannel() const {
    const std::string channel = Kit().ChannelId();
    return channel == "sucai" || channel == "common";
}

// A part is enough: "vivo" matches an id such as "vivo_cn". An empty argument matches every id.
bool OVRAManager::GetChannel(std::string_view channel) const { return Kit().ChannelId().find(channel) != channel.npos; }

std::string OVRAManager::GetCompany() const { return Kit().ChannelValue("Email"); }

void OVRAManager::OnShowBtnByChanel(Ref<Button> fkBtn, Ref<Button> moreGameBtn, Ref<Button> yhBtn, Ref<Button> ysBtn,
                                    Ref<Object> fkPanel, Ref<Object> oppoText, Ref<Label> fkEmailText) {
    const bool vivo = GetChannel("vivo"), oppo = GetChannel("oppo");
    if (fkBtn) {
        fkBtn->Owner().SetActive(vivo);
        SetOnlyAction(*fkBtn, this, [fkPanel] {
            if (fkPanel) fkPanel->SetActive(true);
        });
    }
    if (moreGameBtn) {
        moreGameBtn->Owner().SetActive(oppo && Kit().HasExitDialog());
        SetOnlyAction(*moreGameBtn, this, [] { Kit().OpenMoreGames(); });
    }
    if (fkEmailText) {
        if (vivo) fkEmailText->text = fmt::format("当你在游戏中遇到问题时，请通过以下方式联系我们:{0}", GetCompany());
        fkEmailText->Owner().SetActive(vivo);
    }
    if (oppoText) oppoText->SetActive(oppo);
    if (yhBtn) SetOnlyAction(*yhBtn, this, [] { Kit().OpenUserAgreement(); });
    if (ysBtn) SetOnlyAction(*ysBtn, this, [] { Kit().OpenPrivacyPolicy(); });
}

void OVRAManager::ShowTip(std::string_view text) {
    if (!m_tip) return;
    const Ref<Object> tip = m_tip->Owner();
    Tweens::KillAll(tip);  // or an earlier tip's end would cut this one short
    tip->SetActive(true);
    tip->SetLocalPosition({0, TIP_START_HEIGHT, 0});
    m_tip->text = text;
    Tweens::LocalMoveAxis(tip, 1, TIP_END_HEIGHT, TIP_SECONDS).OnComplete([tip] { tip->SetActive(false); });
}

std::string OVRAManager::GetRandProperty() const {
    // The upper bound is the last index, 47 for the 48 names.
    return std::string(nameArray[Random().Range(0, static_cast<int>(nameArray.size()) - 1)]);
}

void OVRAManager::OnTjCustom(std::string_view eventId) { Kit().CustomEvent(eventId, {}); }

void OVRAManager::OnTjCustom(std::string_view eventId, std::string_view key, std::string_view value) {
    Kit().CustomEvent(eventId, {{std::string(key), std::string(value)}});
}

void OVRAManager::OnTjStartLevel(int level) { Kit().LevelStarted(NumberText(level)); }
void OVRAManager::OnTjStartWin(int level) { Kit().LevelFinished(NumberText(level), ""); }
void OVRAManager::OnTjLevelFail(int level) { Kit().LevelFailed(NumberText(level), ""); }

void OVRAManager::GetServerConfig(std::string key, std::function<void(const std::string&)> callback) {
    // There is one handler slot, so a new request replaces one still waiting. It is filled before
    // loading starts, in case the answer comes at once. On failure the callback is not called.
    Kit().onGameConfig = [key = std::move(key), callback = std::move(callback)](bool success) {
        if (success && callback) callback(Kit().GameConfigValue(key));
    };
    Kit().LoadGameConfig(true);
}

// A missing entry counts as a new user, so the first run gives 1.
int OVRAManager::isNewUser() const { return Preferences::GetInt("isNewUser", 1); }

void OVRAManager::StartGetNewUser() {
    if (isNewUser() == 1) {
        // The answer may come after the manager is gone, hence the reference that is tested first.
        GetServerConfig("wcp", [self = Ref<OVRAManager>(this)](const std::string& seconds) {
            if (!self) return;
            // Text that is no number gives 0, so the flag is cleared almost at once.
            self->newUserSeconds = ParseInt(seconds).value_or(0);
            self->ScheduleSetNewUser();
        });
    }
    // Scheduled without waiting for the server, which may not answer; a later answer replaces this
    // timer with one of the fetched length.
    ScheduleSetNewUser();
}

void OVRAManager::ScheduleSetNewUser() {
    // At most one timer is pending, so the latest waiting time counts.
    newUserTimer.Stop();
    newUserTimer = After(static_cast<float>(newUserSeconds), [this] { SetNewUser(); });
}

void OVRAManager::SetNewUser() {
    Preferences::SetInt("isNewUser", 0);
    // Written at error level, so GAManager's handler also reports it as an "Exception" event.
    Log::Write(Log::Level::Error, NO_LONGER_NEW_NOTICE);
}

}  // namespace Vostrel
