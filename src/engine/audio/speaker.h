#pragma once

#include <AL/alc.h>

#include <future>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

struct Recipe;

/// The sound card, through OpenAL. It knows nothing of the scene: `Mixer` tells it what to play.
class Speaker {
public:
    using Channel = unsigned;

    struct Settings {
        float gain = 1;
        float pitch = 1;
        float pan = 0;  // -1 is left, 1 is right
        bool loop = false;
    };

    /// Null without a sound card.
    static std::unique_ptr<Speaker> Open();
    /// A speaker that makes no noise and hands its samples to `Record`.
    static std::unique_ptr<Speaker> OpenLoopback();
    Speaker(const Speaker&) = delete;
    ~Speaker();

    /// Nothing while every channel is busy, or a long clip is still being made on another thread: ask again.
    std::optional<Channel> Start(const std::shared_ptr<Recipe>& recipe, const Settings& settings);
    void Adjust(Channel channel, const Settings& settings);
    void Hold(Channel channel, bool held);
    void Stop(Channel channel);
    /// Gives the channel back; what is left of its clip rings out.
    void Release(Channel channel);
    void SetVolume(float volume);

    /// Of a loopback speaker: the next samples, left and right in turn.
    std::vector<float> Record(float seconds);

private:
    struct Buffer {
        std::future<std::vector<float>> samples;
        unsigned name = 0;
    };

    Speaker(ALCdevice* device, ALCcontext* context, bool loopback);
    static std::unique_ptr<Speaker> Connect(ALCdevice* device, bool loopback);
    std::optional<unsigned> BufferOf(const std::shared_ptr<Recipe>& recipe);

    ALCdevice* device;
    ALCcontext* context;
    bool loopback;
    std::vector<Channel> channels, released;
    std::map<std::shared_ptr<Recipe>, Buffer> buffers;
};

}  // namespace engine
