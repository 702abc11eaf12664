#pragma once

// A station that leaves rubbish (cut hair) behind and stays blocked until it is cleared.
class ICreateRubbishInterface {
public:
    virtual ~ICreateRubbishInterface() = default;
    // Seconds of work one clearing takes.
    virtual float GetClearRubbishTime() = 0;
    // The rubbish has been cleared: the station may serve again.
    virtual void ClearRubbishOver() = 0;
};
