/*
 * Erases the whole store on creation if the version is 1.0.5 and no marker is present.
 */
#include "framework/save/StoreCleaner.h"

#include "engine/store/Store.h"

namespace scrap {

REGISTER_TYPE(StoreCleaner);

void StoreCleaner::OnCreate() { CleanFor(SCRAPSIDE_VERSION); }

void StoreCleaner::CleanFor(std::string_view version) {
    if (Store::HasKey(CLEAR_1_0_5_SAVE_KEY) || version != "1.0.5") return;
    Store::DeleteAll();
    // Must follow the erasure, which would remove the marker as well. Only its presence is tested,
    // not its number.
    Store::SetInt(CLEAR_1_0_5_SAVE_KEY, -1);
}

}  // namespace scrap
