/*
 * Draws models and templates from the turns and at the moments asked for, and saves them as the
 * cells of one sheet, look.png. The studio, a light and a camera, is built once. For each shot
 * Take puts the subject on a new stand, aims the camera, captures the picture and removes the
 * stand, and Paste copies it into its cell.
 */
#include <algorithm>

#include "engine/render/screenshot.h"
#include "platform/camera.h"
#include "platform/rendering.h"
#include "platform/template.h"
#include "playtest/modes.h"

namespace playtest {
namespace {

constexpr int SHEET_WIDTH = 1600;
constexpr float FIELD_OF_VIEW = 20;
constexpr Color FLOOR{0.72f, 0.75f, 0.82f};

struct Shot {
    std::string path;
    float turn, seconds;
};

void BuildStudio() {
    const Ref<Light> sun = Object::Create("Sun")->Add<Light>();
    sun->Owner().SetRotation(Euler(53, 50, 0));
    sun->shadowHeight = 0.02f;
    const Ref<Camera> camera = Object::Create("Camera")->Add<Camera>();
    camera->fieldOfView = FIELD_OF_VIEW;
    camera->background = FLOOR;
}

void ShowModel(Object& stand, Ref<Model> model, const std::string& clip, float seconds) {
    const Ref<ModelRenderer> renderer = stand.Add<ModelRenderer>();
    renderer->model = model;
    // The pose is set straight to the moment, so a model needs no game time to get there.
    renderer->pose.current = {model->FindClip(clip), seconds};
    if (!clip.empty() && !renderer->pose.current.clip) Log::Error("{} has no clip {}", model->AssetPath(), clip);
}

void Aim(Camera& camera, const Object& stand, const LookOptions& options) {
    std::optional<Bounds> all;
    for (const Ref<Renderer>& renderer : stand.GetAllInChildren<Renderer>()) {
        const Bounds bounds = renderer->WorldBounds();
        // Only running renderers count, so hidden parts do not widen the view.
        if (renderer->IsRunning()) all = all.value_or(bounds).Joined(bounds);
    }
    const Bounds bounds = all.value_or(Bounds());
    // A given span shows subjects at one scale; without it the view fits the subject. Bounds with
    // a diagonal of 2 give a radius of 0.9 and, at 20 degrees, a distance of about 5.1.
    const float radius = options.span > 0 ? options.span / 2 : std::max(0.1f, glm::length(bounds.Size()) * 0.45f);
    const float distance = radius / std::tan(FIELD_OF_VIEW * RADIANS_PER_DEGREE / 2);
    camera.Owner().SetRotation(Euler(options.pitch, 0, 0));
    camera.Owner().SetPosition(bounds.Center() - camera.Owner().Forward() * distance);
    camera.nearPlane = distance / 10;
    camera.farPlane = distance * 3;
}

engine::Picture Take(Session& session, const Shot& shot, const LookOptions& options) {
    engine::OffscreenRenderer renderer(options.cell, options.cell);
    const Ref<Object> stand = Object::Create("Stand");
    // The stand turns rather than the camera, so the light falls from the same side of the picture
    // in every shot.
    stand->SetRotation(Euler(0, shot.turn, 0));
    if (const Ref<Model> model = Assets::LoadAny(shot.path).As<Model>()) {
        ShowModel(*stand, model, options.clip, shot.seconds);
    } else {
        Instantiate(Assets::Load<Template>(shot.path), stand)->SetActive(true);
        // Unlike a model's pose, a template has to live through the time, so the game is stepped.
        session.Wait(shot.seconds);
    }
    Aim(*Camera::Main(), *stand, options);
    engine::Picture picture = renderer.Capture();
    // Destroyed at once, so that it does not stand in the next shot.
    DestroyNow(stand);
    return picture;
}

void Paste(const engine::Picture& cell, int left, int top, engine::Picture& sheet) {
    const std::ptrdiff_t row = std::ssize(cell.bytes) / cell.height;
    for (int y = 0; y < cell.height; ++y) {
        // A row's bytes over its width give the bytes of a pixel. With cells of 400 and a sheet
        // 1600 wide, the cell at left 400, top 400 starts at (400 * 1600 + 400) * 4 = 2561600.
        // Both pictures must have the same bytes to a pixel.
        const std::ptrdiff_t start = (std::ptrdiff_t{top + y} * sheet.width + left) * (row / cell.width);
        std::copy_n(cell.bytes.begin() + y * row, row, sheet.bytes.begin() + start);
    }
}

}  // namespace

Outcome Look(Session& session, const Options& options) {
    const LookOptions& look = options.look;
    std::vector<Shot> shots;
    for (const std::string& path : options.paths) {
        for (const float turn : look.turns) {
            // Moments change fastest, then turns, then paths, so the moments of one turn lie side
            // by side as far as the columns allow.
            for (const float seconds : look.moments) shots.push_back({path, turn, seconds});
        }
    }
    const int count = static_cast<int>(shots.size());
    // Cells of 400 give 4 columns, and 6 shots then fill 2 rows, rounded up. Fewer shots narrow
    // the sheet, and a cell wider than the sheet still gets one column.
    const int columns = std::clamp(SHEET_WIDTH / look.cell, 1, count);
    engine::Picture sheet{columns * look.cell, (count + columns - 1) / columns * look.cell};
    sheet.bytes.assign(std::size_t{4} * sheet.width * sheet.height, 255);

    BuildStudio();
    for (int i = 0; i < count; ++i) {
        Paste(Take(session, shots[i], look), i % columns * look.cell, i / columns * look.cell, sheet);
    }
    sheet.Save(std::filesystem::path(options.shots) / "look.png");
    Outcome outcome{.aimReached = true};
    outcome.summary.Add("pictures", count).Add("columns", columns);
    return outcome;
}

}  // namespace playtest
