// A frame border look without GL or a theme file.
#pragma once

#include "IFrameLook.h"

#include <string>
#include <vector>

namespace widgettest {

// Edges of fixed sizes; logs each drawing as "<name> x,y wxh".
class FakeFrameLook : public varnaxwidgets::IFrameLook {
public:
    FakeFrameLook(std::string name, int left, int top, int right, int bottom,
                  std::vector<std::string>* log)
        : name(std::move(name)), left(left), top(top), right(right), bottom(bottom), log(log) {}

    int LeftEdgeWidth() const override { return left; }
    int RightEdgeWidth() const override { return right; }
    int TopEdgeHeight() const override { return top; }
    int BottomEdgeHeight() const override { return bottom; }
    void Draw(vxn::I2DGraphicsTarget&, int x, int y, int width, int height, int) override {
        log->push_back(name + " " + std::to_string(x) + "," + std::to_string(y) + " " +
                       std::to_string(width) + "x" + std::to_string(height));
    }

    std::string name;
    int left, top, right, bottom;

private:
    std::vector<std::string>* log;
};

} // namespace widgettest
