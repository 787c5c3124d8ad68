#pragma once

#include <vector>

#include "platform/ui_graphics.h"

namespace platform {

/// Places the rectangles of its object's active children, at the end of each frame in which they have changed.
class Layout : public Component {
public:
    void Describe(Fields& f) override;

    /// Fits the labels and runs the layouts on and below the object, now.
    static void RebuildNow(const Object& root);
    /// Says whether anything had changed.
    bool Rebuild();

    Edges padding;
    Vec2 spacing;
    /// Where the children gather.
    Align align = Align::Center;
    /// The rectangle grows and shrinks with the children: a row's width, a column's or a grid's height.
    bool fit = false;

protected:
    virtual void Arrange(Rect& own, const std::vector<Rect*>& items) = 0;
    /// Applies `fit` along the axis, and gives the area that a block of that size takes.
    Area Reserve(Rect& own, Vec2 block, int axis) const;
    void ArrangeInLine(Rect& own, const std::vector<Rect*>& items, int axis) const;
    virtual Vec4 Settings() const { return {}; }

private:
    void Loaded() override;
    void Enabled() override;
    void Disabled() override;
    bool Remember(const Rect& own, const std::vector<Rect*>& items);

    std::vector<std::pair<Handle, Vec4>> arranged;  // all that the last arrangement depended on
};

/// From left to right. The children keep their sizes.
class RowLayout : public Layout {
    void Arrange(Rect& own, const std::vector<Rect*>& items) override { ArrangeInLine(own, items, 0); }
};

/// From the top down. The children keep their sizes.
class ColumnLayout : public Layout {
    void Arrange(Rect& own, const std::vector<Rect*>& items) override { ArrangeInLine(own, items, 1); }
};

/// In rows, from the top left. The children take the cell's size.
class GridLayout : public Layout {
public:
    void Describe(Fields& f) override;

    Vec2 cell{100};
    /// 0 for as many as fit.
    int columns = 0;

private:
    void Arrange(Rect& own, const std::vector<Rect*>& items) override;
    Vec4 Settings() const override { return {cell, columns, 0}; }
};

}  // namespace platform
