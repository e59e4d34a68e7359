#pragma once

struct QuadInfo;

// Reaches a cell's own record in place. A component's record is otherwise only handed out as
// a copy; the cell handle needs the live grid position of whatever cell kind owns it.
class ICellRecord {
  public:
    virtual ~ICellRecord() = default;
    virtual QuadInfo& CellRecord() = 0;
};
