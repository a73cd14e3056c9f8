#pragma once
// One store-page record of the star pop-up: whether it was used and on which day.

#include <string>

namespace Brambleton::Tools {

struct Print {
    std::string name; // "it_0" to "it_2"
    bool printed = false;
    int dayOfYear = 0;
    int year = 0;

    // "it_0 -> Printed : 45/2025" or "it_0 -> Not Printed".
    std::string ToString() const {
        return name + " -> " +
               (printed ? "Printed : " + std::to_string(dayOfYear) + "/" + std::to_string(year)
                        : "Not Printed");
    }
};

} // namespace Brambleton::Tools
