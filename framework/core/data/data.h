#pragma once

#include <string>

namespace Loomkit {

// Base of every data module: one object per concern of the persistent model. The data
// manager initialises it, loads it once, steps it every frame once it is loaded and shuts
// it down in reverse order.
class Data {
public:
    virtual ~Data() = default;

    bool IsLoaded() const { return m_IsLoaded; }
    // The module's full class name, given when it is registered.
    const std::string& Name() const { return m_Name; }
    void Name(std::string name) { m_Name = std::move(name); }

    virtual void Init() = 0;
    // Reads the module's saved values and builds its records; ends with IsLoaded(true).
    virtual void Load() = 0;
    virtual void Shutdown() = 0;
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) {
        (void)elapseSeconds;
        (void)realElapseSeconds;
    }

protected:
    void IsLoaded(bool value) { m_IsLoaded = value; }

private:
    bool m_IsLoaded = false;
    std::string m_Name;
};

}  // namespace Loomkit
