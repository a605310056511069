/*
 * Keeps one service client per run, making a local one without files on first use; SetService
 * replaces the client and destroys the previous one.
 */
#include "service/ServiceClient.h"

#include "engine/core/RunLocal.h"
#include "service/LocalServiceClient.h"

namespace scrap {

ServiceClient& Service() {
    auto& client = RunLocal<std::unique_ptr<ServiceClient>>();
    if (!client) client = std::make_unique<LocalServiceClient>();
    return *client;
}

void SetService(std::unique_ptr<ServiceClient> client) {
    RunLocal<std::unique_ptr<ServiceClient>>() = std::move(client);
}

}  // namespace scrap
