#pragma once

// A queue member.
class ICanLineInterface {
public:
    virtual ~ICanLineInterface() = default;
    // The member may move up now.
    virtual bool CanGo() const = 0;
};
