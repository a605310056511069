/*
 * Draws by filling a list with one slot per weight point: Brick 2.5 and Nail 1 make 3 and 1 slots,
 * so Brick fills 3 of 4.
 */
#include "economy/drops/DropGenerator.h"

#include "framework/common/Extensions.h"

namespace scrap {

REGISTER_TYPE(DropGenerator);

ResourceType DropGenerator::GenerateDrop(const DropTableData& data) const {
    std::vector<ResourceType> slots;
    for (const auto& [type, weight] : data.dropItems) {
        if (weight > 0) slots.insert(slots.end(), TruncateToInt(std::ceil(weight)), type);
    }
    return slots.empty() ? ResourceType::Gold : GetRandom(slots);
}

}  // namespace scrap
