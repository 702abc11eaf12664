#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/base/loomkit_exception.h"
#include "framework/core/base/type.h"
#include "framework/core/data/data.h"

namespace Loomkit {

// The data module registry: modules by class, kept in priority order (highest first,
// equal priorities in insertion order).
class IDataManager {
public:
    virtual ~IDataManager() = default;

    virtual int DataCount() const = 0;

    // Registers `data` under `dataType`; the manager owns it. A missing module throws
    // "Can not add null data"; a second module of the same class throws.
    virtual Data* AddData(std::unique_ptr<Data> data, const Type& dataType, int priority) = 0;
    // Registers `data` under its own class.
    virtual Data* AddData(std::unique_ptr<Data> data, int priority = 0) = 0;
    virtual bool RemoveData(const Type& dataType) = 0;
    virtual bool RemoveData(const Data* data) = 0;

    // The module registered under exactly that class, or nullptr.
    virtual Data* FindData(const Type& dataType) const = 0;
    // By full class name, or nullptr.
    virtual Data* GetData(const std::string& name) const = 0;
    virtual bool HasData(const std::string& name) const = 0;
    virtual std::vector<Data*> GetAllData() const = 0;
    virtual void GetAllData(std::vector<Data*>& results) const = 0;

    virtual void InitAllData() = 0;
    virtual void LoadAllData() = 0;

    template <class T>
    T* AddData(int priority = 0) {
        return AddData<T>(std::make_unique<T>(), priority);
    }
    template <class T>
    T* AddData(std::unique_ptr<T> data, int priority = 0) {
        return static_cast<T*>(
            AddData(std::unique_ptr<Data>(std::move(data)), Type::Of<T>(), priority));
    }
    template <class T>
    bool RemoveData() {
        return RemoveData(Type::Of<T>());
    }
    template <class T>
    bool HasData() const {
        return FindData(Type::Of<T>()) != nullptr;
    }
    // Throws "Data Type '<class>' is not exist." for a class that is not registered.
    template <class T>
    T* GetData() const {
        Data* data = FindData(Type::Of<T>());
        if (!data) {
            throw LoomkitException("Data Type '" + Type::Of<T>().FullName() + "' is not exist.");
        }
        return static_cast<T*>(data);
    }
};

}  // namespace Loomkit
