/*
 * Writes calls as lines of text and gives the answers that a test has set. Each line goes through
 * `Note`, lookups read maps that the test fills, and the two `FinishVideo` methods call back into
 * the code under test.
 */
#include "support/fake_services.h"

#include "platform/enum_names.h"
#include "platform/number_text.h"

using namespace platform;

void CallLog::Note(std::initializer_list<std::string_view> words) {
    std::string& line = calls.emplace_back();
    for (const std::string_view word : words) {
        // The first word takes no blank before it, so "native", "shop" and "" give "native shop".
        if (!word.empty()) line.append(line.empty() ? "" : " ").append(word);
    }
}

void FakeRegionalPublisher::FinishVideo(AdResult result, bool playAgain) {
    // `at` throws when no video is open. The entry goes before the handler runs, so the handler
    // may open another ad and finds this one already closed.
    const AdHandler handler = openVideos.at(0);
    openVideos.erase(openVideos.begin());
    handler(result, {playAgain});
}

void FakeRegionalPublisher::OpenAd(std::string_view placement, AdHandler onResult) {
    Note({"open", placement});
    // An ad without a handler is noted but never counts as open.
    if (onResult) openVideos.push_back(std::move(onResult));
}

void FakeRegionalPublisher::CustomEvent(std::string_view id, const Attributes& attributes) {
    std::string line(id);
    for (const auto& [key, value] : attributes) line.append(" ").append(key).append("=").append(value);
    Note({"event", line});
}

std::string FakeRegionalPublisher::Value(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? "" : found->second;
}

void FakePublisher::FinishVideo(bool watched) {
    // The reward comes before the closing; an unwatched video raises the closing alone.
    if (watched) rewarded({}, {});
    rewardedVideoClosed({});
}

void FakePublisher::DesignEvent(std::string_view name, float value) { Note({"design", name, NumberText(value)}); }

void FakePublisher::ResourceEvent(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                                  std::string_view itemId) {
    Note({NameOf(flow), NumberText(amount), currency, itemType, itemId});
}

double FakePublisher::RemoteDouble(std::string_view key, double fallback) const {
    const auto found = remoteValues.find(key);
    return found == remoteValues.end() ? fallback : found->second;
}

void FakeHaptics::Play(HapticPreset preset) { Note({NameOf(preset)}); }
