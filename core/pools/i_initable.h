#pragma once

namespace game::core {

// Implemented by components of pooled objects that set up on each take and tidy at each return.
class IInitable {
public:
    virtual ~IInitable() = default;
    virtual void Init() = 0;
    virtual void DeInit() = 0;
};

}  // namespace game::core
