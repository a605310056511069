#pragma once

namespace scrap {

/// A service that the registry keeps: a component of the main scene or a data asset.
class ISingletonObject {
public:
    virtual ~ISingletonObject() = default;

    /// The service's set-up, run right after the registry has stored it.
    virtual void OnSingletonCreate() {}
};

}  // namespace scrap
