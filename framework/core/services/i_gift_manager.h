#pragma once

namespace Loomkit {

// The gift module: a counter of gifts handed out this run; the salon relies on nothing else.
class IGiftManager {
public:
    virtual ~IGiftManager() = default;
    virtual int GiftCount() const = 0;
    virtual void AddGift() = 0;
};

}  // namespace Loomkit
