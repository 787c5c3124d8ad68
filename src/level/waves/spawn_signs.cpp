/*
 * Passes a spawn point's announcement to a single manager, which grows the sign at that edge and
 * shrinks it when the time is up or the level ends. The manager keeps the sign now showing and its
 * hide timer in step, so both change together in Display and Hide.
 */
#include "level/waves/spawn_signs.h"

#include "level/flow/level_manager.h"
#include "platform/fields.h"
#include "platform/time.h"
#include "platform/ui_graphics.h"

namespace Vostrel::Spawner {

void SpawnSign::Describe(Fields& f) { f("targetAnchor", targetAnchor); }

void SpawnSign::Display(float duration) {
    if (const auto manager = SpawnSignManager::Instance()) manager->Display(targetAnchor, duration);
}

void SpawnSignUI::Describe(Fields& f) { f("self", self); }

void SpawnSignUI::Display() {
    Owner().SetActive(true);
    ScaleTo(1);
}

// The object stays active until the shrinking ends, or the animation would not be seen.
void SpawnSignUI::Hide() {
    ScaleTo(0).OnComplete([sign = Ref<Object>(Owner())] { sign->SetActive(false); });
}

Tween SpawnSignUI::ScaleTo(float scale) {
    // Ends a tween still under way, so a sign shown again while it shrinks is not switched off by
    // the old Hide.
    fade.Kill();
    return fade = Tweens::Scale(self, scale, 0.5f).SetEase(Ease::OutBack);
}

void SpawnSignManager::Describe(Fields& f) {
    f("bot", bot);
    f("top", top);
    f("right", right);
    f("left", left);
    f("rightBot", rightBot);
    f("leftBot", leftBot);
    f("rightTop", rightTop);
    f("leftTop", leftTop);
}

void SpawnSignManager::Created() {
    if (instance) {
        Destroy(Owner());
    } else {
        instance = this;
    }
}

void SpawnSignManager::Started() {
    LevelManager::Instance()->OnLevelComplete.Add(this, &SpawnSignManager::HideAll);
    LevelManager::Instance()->OnLevelFailed.Add(this, &SpawnSignManager::HideAll);
    LevelManager::OnLevelRetry.Add(this, &SpawnSignManager::HideAll);
}

void SpawnSignManager::Display(SpawnSignAnchor anchor, float duration) {
    // The old timer would cut a repeat short: Top shown at 0 s and again at 3 s, for 5 s each,
    // would vanish at 5 s instead of 8 s.
    autoHide.Stop();
    if (currentEnableSign) currentEnableSign->Hide();
    currentEnableSign = GetFromEnumerator(anchor);
    currentEnableSign->Display();
    autoHide = WaitFor(duration, std::bind_front(&SpawnSignManager::Hide, this), anchor);
}

void SpawnSignManager::Hide(SpawnSignAnchor anchor) {
    const Ref<SpawnSignUI> sign = GetFromEnumerator(anchor);
    sign->Hide();
    // Hiding another sign leaves the timer of the one now showing alone.
    if (sign != currentEnableSign) return;
    autoHide.Stop();
    currentEnableSign = nullptr;
}

RoutineHandle SpawnSignManager::WaitFor(float duration, std::function<void(SpawnSignAnchor)> hide,
                                        SpawnSignAnchor type) {
    return Waits::WaitFor(duration, [hide = std::move(hide), type] { hide(type); });
}

void SpawnSignManager::HideAll() {
    using enum SpawnSignAnchor;
    for (SpawnSignAnchor anchor : {Top, Bot, Right, Left, RightBot, LeftBot, RightTop, LeftTop}) Hide(anchor);
}

Ref<SpawnSignUI> SpawnSignManager::GetFromEnumerator(SpawnSignAnchor anchor) const {
    // Must keep the order of SpawnSignAnchor, whose value is the index.
    const std::array signs{top, bot, right, left, rightBot, leftBot, rightTop, leftTop};
    const auto index = static_cast<std::size_t>(anchor);
    return index < signs.size() ? signs[index] : nullptr;
}

}  // namespace Vostrel::Spawner

namespace Vostrel {

void SpawnSignFlickering::Describe(Fields& f) {
    f("orangeExclam", orangeExclam);
    f("blinkDeltaTime", blinkDeltaTime).Above(0);
    f("color", color);
    f("color2", color2);
}

void SpawnSignFlickering::AfterFrame() {
    // Switches colour in the frame in which a multiple of blinkDeltaTime passes: with 0.2 and
    // frames of 0.016 s, a clock at 1.005 leaves 0.005 and switches, one at 1.021 leaves 0.021 and
    // returns.
    if (Time::Delta() < std::fmod(Time::Now(), blinkDeltaTime)) return;
    isOrange = !isOrange;
    orangeExclam->color = isOrange ? color : color2;
}

}  // namespace Vostrel
