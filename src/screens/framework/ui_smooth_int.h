#pragma once

#include <string>

#include "screens/declarations.h"

namespace Vostrel {

/// Makes the label on its object count toward `Value`, in real time.
class UISmoothInt : public Component {
public:
    template <class Number>
    static Number diffrence(Number a, Number b) {
        return a > b ? a - b : b - a;
    }

    double Value = 0;
    std::string Prefix;

private:
    void Created() override;
    void Frame() override;

    double realValue = -1;  // the number shown
    float dampVelocity = 0;
    Ref<Label> m_Text;
};

}  // namespace Vostrel
