#pragma once

#include "kit/tweeners/tweener.h"

namespace platform {
class Camera;
class CanvasGroup;
class GridLayout;
class Image;
class Label;
class Light2D;
class LineRenderer;
class ModelRenderer;
class Rect;
class SpriteRenderer;
}  // namespace platform

/// Each finds what it changes on its object or below, unless that is given.
namespace Vostrel {

class TransformTweener : public Tweener<TransformTweenData> {
public:
    void Describe(Fields& f) override;

protected:
    Ref<Rect> FindRect() const;
    /// The rectangle's object when there is one.
    Object& Target() const;
    void SetEnds(Vec3 origin, Vec3 target);

private:
    Ref<Rect> m_RectTransform;
    Ref<Object> m_Transform;
};

/// Moves a rectangle's anchored position, or else an object.
class PositionTweener : public TransformTweener {
public:
    void Describe(Fields& f) override;
    void SetPositions(Vec3 origin, Vec3 target) { SetEnds(origin, target); }

private:
    void InterpolateTween(const TransformTweenData& tween, float progress) override;

    bool inWorldSpace = false;
};

class RotationTweener : public TransformTweener {
public:
    void SetRotations(Vec3 origin, Vec3 target) { SetEnds(origin, target); }

private:
    void InterpolateTween(const TransformTweenData& tween, float progress) override;
};

class ScaleTweener : public TransformTweener {
    void InterpolateTween(const TransformTweenData& tween, float progress) override;
};

class GridSpacingTweener : public Tweener<TransformTweenData> {
public:
    void Describe(Fields& f) override;

private:
    void InterpolateTween(const TransformTweenData& tween, float progress) override;

    Ref<GridLayout> m_Grid;
};

enum class VisualComponentTypes { None, Image, Text, TextMesh, Sprite, Mesh, CanvasGroup };

class ColorTweener : public Tweener<ColorTweenData> {
public:
    void Describe(Fields& f) override;
    /// Of the first segment.
    void SetColors(Color origin, Color target);
    void SetCurve(Curve curve) { tweenDatas.at(0).curve = std::move(curve); }
    /// The first there is of a canvas group, an image, a label, a sprite and a model.
    VisualComponentTypes VisualType();

private:
    void InterpolateTween(const ColorTweenData& tween, float progress) override;

    Ref<CanvasGroup> canvasGroup;
    Ref<Image> image;
    Ref<Label> text;
    Ref<SpriteRenderer> sprite;
    Ref<ModelRenderer> mesh;
    VisualComponentTypes m_VisualType = VisualComponentTypes::None;
};

class LightTweener : public Tweener<LightTweenData> {
    void InterpolateTween(const LightTweenData& tween, float progress) override;

    Ref<Light2D> m_Light;
};

class LineTweener : public Tweener<FloatTweenData> {
    void InterpolateTween(const FloatTweenData& tween, float progress) override;

    Ref<LineRenderer> m_LineRenderer;
};

class CameraSizeTweener : public Tweener<FloatTweenData> {
    void InterpolateTween(const FloatTweenData& tween, float progress) override;

    Ref<Camera> m_Camera;
};

}  // namespace Vostrel
