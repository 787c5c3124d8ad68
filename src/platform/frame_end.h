#pragma once

namespace platform {

/// Runs `work` once when the frame under way ends: after its scene changes and before it is drawn. A pause, a focus
/// change or a handler that the outside calls between frames counts as a frame of its own. With no frame under way,
/// `work` runs at once. Asked again before the end, it still runs once.
void AtFrameEnd(void (*work)());

/// Whether a frame is under way, so that `AtFrameEnd` waits.
bool IsFrameUnderway();

/// A frame for as long as it lives; one made inside another joins it. The engine makes one for each frame, pause and
/// focus change; a handler that the outside calls between frames, such as a video's reward, makes its own.
class [[nodiscard]] FrameScope {
public:
    FrameScope();
    ~FrameScope();
    FrameScope(const FrameScope&) = delete;
    FrameScope& operator=(const FrameScope&) = delete;
};

}  // namespace platform
