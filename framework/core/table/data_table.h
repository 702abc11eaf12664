/*
 * Stores the rows of a table in two ways: a vector owns them and keeps their order, and a hash map
 * finds them by id. Adding and removing change both, so that a map entry points at a row the
 * vector still owns. Lookups return bare pointers to the rows, which stay good while other rows
 * are added but end with the row's removal or the table's.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/core/base/loomkit_exception.h"
#include "framework/core/table/data_table_base.h"

namespace Loomkit {

// The rows of one row class, by id, in insertion order.
template <class TRow>
class DataTable final : public DataTableBase {
public:
    using Condition = std::function<bool(const TRow&)>;

    explicit DataTable(std::string name = {}) : DataTableBase(Type::Of<TRow>(), std::move(name)) {}

    int Count() const override { return static_cast<int>(m_Rows.size()); }
    bool HasDataRow(int id) const override { return m_DataSet.count(id) > 0; }

    // The row with that id, or nullptr.
    const TRow* GetDataRow(int id) const {
        const auto found = m_DataSet.find(id);
        return found == m_DataSet.end() ? nullptr : found->second;
    }
    const TRow* operator[](int id) const { return GetDataRow(id); }
    const IDataRow* GetDataRowBase(int id) const override { return GetDataRow(id); }

    // The first row in insertion order that satisfies the condition, or nullptr.
    const TRow* GetDataRow(const Condition& condition) const {
        RequireCondition(condition);
        for (const auto& row : m_Rows) {
            if (condition(*row)) return row.get();
        }
        return nullptr;
    }
    std::vector<const TRow*> GetDataRows(const Condition& condition) const {
        RequireCondition(condition);
        std::vector<const TRow*> rows;
        for (const auto& row : m_Rows) {
            if (condition(*row)) rows.push_back(row.get());
        }
        return rows;
    }
    std::vector<const TRow*> GetAllDataRows() const {
        std::vector<const TRow*> rows;
        rows.reserve(m_Rows.size());
        for (const auto& row : m_Rows) rows.push_back(row.get());
        return rows;
    }

    void AddDataRow(std::unique_ptr<TRow> row) {
        if (!row) { throw LoomkitException("Data row is invalid."); }
        // The id is read once and becomes the map key, so a row's id must not change after it was
        // added.
        const int id = row->Id();
        if (HasDataRow(id)) {
            throw LoomkitException("Already exist '" + std::to_string(id) + "' in data table '" +
                                   FullName() + "'.");
        }
        // The address is taken before the move below empties the pointer.
        m_DataSet.emplace(id, row.get());
        m_Rows.push_back(std::move(row));
    }
    void AddDataRowBase(std::unique_ptr<IDataRow> row) override {
        // A null row also fails this cast, so it is reported as a wrong type.
        auto* typed = dynamic_cast<TRow*>(row.get());
        if (typed == nullptr) { throw LoomkitException("Data row type is invalid."); }
        // Ownership is let go only after the cast has succeeded, so a rejected row is still freed
        // by its unique_ptr.
        row.release();
        AddDataRow(std::unique_ptr<TRow>(typed));
    }

    bool RemoveDataRow(int id) override {
        const auto found = m_DataSet.find(id);
        if (found == m_DataSet.end()) return false;
        const TRow* row = found->second;
        m_DataSet.erase(found);
        // Rows are matched by address and the rest keep their order; this walks the whole vector,
        // unlike a lookup by id.
        std::erase_if(m_Rows, [row](const std::unique_ptr<TRow>& r) { return r.get() == row; });
        return true;
    }
    void RemoveAllDataRows() override {
        m_DataSet.clear();
        m_Rows.clear();
    }

private:
    static void RequireCondition(const Condition& condition) {
        // Checked up front, so an empty function is refused even when the table has no rows to
        // test.
        if (!condition) { throw LoomkitException("Condition is invalid."); }
    }

    std::unordered_map<int, const TRow*> m_DataSet;
    std::vector<std::unique_ptr<TRow>> m_Rows;
};

}  // namespace Loomkit
