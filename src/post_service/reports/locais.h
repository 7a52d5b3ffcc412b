#pragma once

#include "reports/frame/filters.h"

/// The regional, administrative branch and branch of the follow-up reports, each list narrowed by the choices above it.
struct LocaisPosServico {
    explicit LocaisPosServico(const FilterList& filiais);

    /// Over a branch F.
    Sql where() const;

    ComboFilter* const cbbRegional;
    ComboFilter* const cbbFilialAdm;
    ComboFilter* const cbbFilial;
};
