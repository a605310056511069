/*
 * Holds the quiet time shared by cans that take it from here, and passes the remote text to
 * ApplyRemoteText() when the singleton is created.
 */
#include "economy/trash/TrashCanData.h"

#include "engine/serial/TypeRegistry.h"
#include "framework/ads/OzrikApp.h"

namespace scrap {

REGISTER_TYPE(TrashCanData);

void TrashCanData::Describe(Fields<TrashCanData>& fields) { FIELDS(trashRegenerationTime); }

void TrashCanData::OnSingletonCreate() { ApplyRemoteText("TrashCanData", OzrikApp::GameConfig().TrashCanData, *this); }

std::string TrashCanData::GetJson() const { return Record::Write(*this, true); }

}  // namespace scrap
