/*
 * Gives materials, lights and textures one look per colour scheme behind a common interface. Each
 * item holds its looks in lists indexed by scheme, `SchemeCount` tells how many it can show, and
 * `Apply` writes one of them to the target. `Apply` uses checked access and throws outside that
 * range, so a caller compares the scheme with the count first.
 */
#pragma once

#include <string>
#include <vector>

#include "kit/namespaces.h"
#include "platform/rendering.h"

namespace TRAMELGameKit {

/// Something in a level that looks different in each colour scheme.
class SkinItem : public Component {
public:
    virtual std::size_t SchemeCount() const = 0;
    virtual void Apply(int scheme) = 0;
};

/// A material's main colour.
class SkinItemColor : public SkinItem {
public:
    void Describe(Fields& f) override;
    std::size_t SchemeCount() const override { return skins.size(); }
    void Apply(int scheme) override { mat->SetMainColor(skins.at(scheme)); }

protected:
    Ref<Material> mat;
    std::vector<Color> skins;
};

/// Any colour property of a material.
class SkinItemCustomParam : public SkinItemColor {
public:
    void Describe(Fields& f) override;
    // A `param` of "Tint" sets the property "_Tint".
    void Apply(int scheme) override { mat->SetColor("_" + param, skins.at(scheme)); }

private:
    std::string param;  // without its leading underscore
};

// Behaves like its base; the separate type lets `SkinManager` keep these items in a list of their
// own.
class SkinItemCustomHDRParam : public SkinItemCustomParam {};

class SkinItemLightColor : public SkinItem {
public:
    void Describe(Fields& f) override;
    // A scheme needs an entry in both lists: 4 colours and 3 strengths make 3 schemes.
    std::size_t SchemeCount() const override { return std::min(skins.size(), shadowStrengths.size()); }
    void Apply(int scheme) override;

private:
    Ref<Light> lightItem;
    std::vector<Color> skins;
    std::vector<float> shadowStrengths;
};

/// Every property of a material, copied from another.
class SkinItemReplaceMaterial : public SkinItem {
public:
    void Describe(Fields& f) override;
    std::size_t SchemeCount() const override { return mats.size(); }
    // Overwrites the contents and keeps the material object, so whatever refers to it shows the
    // new look.
    void Apply(int scheme) override { currentMaterial->CopyPropertiesFrom(*mats.at(scheme)); }

private:
    Ref<Material> currentMaterial;
    std::vector<Ref<Material>> mats;
};

class SkinItemReplaceTexture : public SkinItem {
public:
    void Describe(Fields& f) override;
    std::size_t SchemeCount() const override { return texs.size(); }
    void Apply(int scheme) override { mat->SetTexture("_MainTex", texs.at(scheme)); }

private:
    Ref<Material> mat;
    std::vector<Ref<Sprite>> texs;
};

}  // namespace TRAMELGameKit
