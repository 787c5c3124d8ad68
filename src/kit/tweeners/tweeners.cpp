/*
 * Writes a segment's blended value to what the player sees: a place, a turn, a size, a colour, a
 * light, a line or a camera. The base player chooses the segment and the progress, and Apply()
 * hands both to InterpolateTween() here. What to change comes from a described field or is looked
 * up from the owner downward. Between calls these classes remember just the references they found
 * and the kind of visual, so progress may be applied in any order, backwards included.
 */
#include "kit/tweeners/tweeners.h"

#include "platform/camera.h"
#include "platform/fields.h"
#include "platform/log.h"
#include "platform/rendering.h"
#include "platform/ui_layout.h"

namespace Vostrel {

namespace {

/// Whether there is one, kept from before or found now.
template <class T>
bool Find(const Component& tweener, Ref<T>& kept) {
    // A failed search leaves `kept` empty, so the next call looks again and a component added
    // later is still picked up.
    if (!kept) kept = tweener.Owner().GetInChildren<T>();
    return static_cast<bool>(kept);
}

}  // namespace

void TransformTweener::Describe(Fields& f) {
    Tweener::Describe(f);
    f("m_RectTransform", m_RectTransform).Optional();
    f("m_Transform", m_Transform).Optional();
}

// Being const, it cannot keep what it finds: without a given rectangle, the search is repeated on
// every call.
Ref<Rect> TransformTweener::FindRect() const {
    return m_RectTransform ? m_RectTransform : Owner().GetInChildren<Rect>();
}

// `m_Transform` counts only when no rectangle is given or found; the owner is the last resort.
Object& TransformTweener::Target() const {
    if (const Ref<Rect> rect = FindRect()) return rect->Owner();
    return m_Transform ? *m_Transform : Owner();
}

// Changes the first segment alone. `at` throws on an empty list, so there must be a segment before
// this is called.
void TransformTweener::SetEnds(Vec3 origin, Vec3 target) {
    tweenDatas.at(0).origin = origin;
    tweenDatas.at(0).target = target;
}

void PositionTweener::Describe(Fields& f) {
    TransformTweener::Describe(f);
    f("inWorldSpace", inWorldSpace);
}

void PositionTweener::InterpolateTween(const TransformTweenData& tween, float progress) {
    const Vec3 position = tween.At(progress);
    // A rectangle takes the value as its anchored position, whatever `inWorldSpace` says.
    if (const Ref<Rect> rect = FindRect()) return rect->SetAnchoredPosition(position);
    inWorldSpace ? Target().SetPosition(position) : Target().SetLocalPosition(position);
}

void RotationTweener::InterpolateTween(const TransformTweenData& tween, float progress) {
    // The angles are blended before they become a rotation, so ends a full turn apart give a whole
    // spin, where blending two rotations would give no motion.
    Target().SetLocalRotation(Euler(tween.At(progress)));
}

void ScaleTweener::InterpolateTween(const TransformTweenData& tween, float progress) {
    Target().SetLocalScale(tween.At(progress));
}

void GridSpacingTweener::Describe(Fields& f) {
    Tweener::Describe(f);
    f("m_Grid", m_Grid).Optional();
}

void GridSpacingTweener::InterpolateTween(const TransformTweenData& tween, float progress) {
    if (Find(*this, m_Grid)) m_Grid->spacing = tween.At(progress);
}

void ColorTweener::Describe(Fields& f) {
    Tweener::Describe(f);
    f("m_VisualType", m_VisualType);
    f("canvasGroup", canvasGroup).Optional();
    f("image", image).Optional();
    f("text", text).Optional();
    f("sprite", sprite).Optional();
    f("mesh", mesh).Optional();
}

void ColorTweener::SetColors(Color origin, Color target) {
    tweenDatas.at(0).origin = origin;
    tweenDatas.at(0).target = target;
}

VisualComponentTypes ColorTweener::VisualType() {
    using Type = VisualComponentTypes;
    // Once decided, the kind is kept and later calls search no more. The order below ranks the
    // candidates: an object with both a canvas group and an image is faded as a group.
    if (m_VisualType != Type::None) return m_VisualType;
    if (Find(*this, canvasGroup)) return m_VisualType = Type::CanvasGroup;
    if (Find(*this, image)) return m_VisualType = Type::Image;
    if (Find(*this, text)) return m_VisualType = Type::Text;
    if (Find(*this, sprite)) return m_VisualType = Type::Sprite;
    // None is stored too, but the test at the top does not accept it, so the next call searches
    // again.
    return m_VisualType = Find(*this, mesh) ? Type::Mesh : Type::None;
}

void ColorTweener::InterpolateTween(const ColorTweenData& tween, float progress) {
    const Color lerpColor = tween.At(progress);
    switch (VisualType()) {
        case VisualComponentTypes::None:
            return Log::Error("Trying to tween color of an uncolored object.");
        case VisualComponentTypes::Image:
            image->color = lerpColor;
            break;
        case VisualComponentTypes::Text:
            text->color = lerpColor;
            break;
        case VisualComponentTypes::TextMesh:
            break;
        case VisualComponentTypes::Sprite:
            sprite->color = lerpColor;
            break;
        case VisualComponentTypes::Mesh:
            mesh->properties.SetColor("_BaseColor", lerpColor);
            break;
        case VisualComponentTypes::CanvasGroup:
            // A group has no colour to set, so the blend's red, green and blue are dropped: from
            // alpha 0 to alpha 1, progress 0.25 gives 0.25.
            canvasGroup->alpha = lerpColor.a;
            break;
    }
}

void LightTweener::InterpolateTween(const LightTweenData& tween, float progress) {
    if (!Find(*this, m_Light)) return;
    // Intensity and colour share one progress: from 0 to 2, progress 0.25 gives 0.5, with the
    // colour a quarter of the way as well.
    m_Light->intensity = Lerp(tween.originIntensity, tween.targetIntensity, progress);
    m_Light->color = Lerp(tween.originColor, tween.targetColor, progress);
}

void LineTweener::InterpolateTween(const FloatTweenData& tween, float progress) {
    if (Find(*this, m_LineRenderer)) m_LineRenderer->widthMultiplier = tween.At(progress);
}

void CameraSizeTweener::InterpolateTween(const FloatTweenData& tween, float progress) {
    if (Find(*this, m_Camera)) m_Camera->orthographicSize = tween.At(progress);
}

}  // namespace Vostrel
