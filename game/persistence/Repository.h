/*
 * Forwards table operations to a VexaLite object with the record type T already filled in, and
 * keeps no rows of its own. The TableRecord constraint admits only a T that derives from
 * EntityBase and whose Descriptor() returns its RecordDescriptor.
 */
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/persistence/VexaLite.h"

namespace game {

// The generic table repository: the ORM's operations for one record type.
template <TableRecord T>
class Repository {
public:
    explicit Repository(VexaLite orm) : Orm(std::move(orm)) {}

    std::optional<T> GetById(int id) { return Orm.ReadById<T>(id); }
    std::vector<T> GetAll() { return Orm.ReadAll<T>(); }
    void Add(const T& entity) { Orm.Insert(entity); }
    void AddCollection(const std::vector<T>& entity) { Orm.InsertCollection(entity); }
    bool AddOrReplaceCollection(const std::vector<T>& entity) {
        return Orm.InsertOrReplaceCollection(entity);
    }
    void InsertOrReplace(const T& entity) { Orm.InsertOrReplace(entity); }
    // The value converts implicitly: 7 arrives as an integer SqlValue, a string literal as text
    // and an empty optional string as NULL.
    void Delete(std::string_view columnName, const SqlValue& value) {
        Orm.Delete<T>(columnName, value);
    }
    // Sets the column columnToSearch to columnVal on the rows that match the conditions.
    void Update(std::string_view columnToSearch, const SqlValue& columnVal,
                const std::vector<SqlCondition>& conditions) {
        Orm.Update<T>(columnToSearch, columnVal, conditions);
    }
    void DropTable() { Orm.DropTable<T>(); }
    bool HasTable() { return Orm.HasTable<T>(); }
    bool AlterAdd() { return Orm.AlterAdd<T>(); }
    bool Truncate() { return Orm.Truncate<T>(); }
    int Count() { return Orm.Count<T>(); }

protected:
    // Protected, so a derived repository can run its own operations through the same ORM object.
    VexaLite Orm;
};

}  // namespace game
