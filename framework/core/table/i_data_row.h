#pragma once

namespace Loomkit {

// One row of a configuration table.
class IDataRow {
public:
    virtual ~IDataRow() = default;
    virtual int Id() const = 0;
};

}  // namespace Loomkit
