#pragma once

#include "service_orders/finders/ufrmLocalizaOS.h"

/// Finds a wake-room booking by its order, its deceased or its room. Its row has idSalaOS, idOS and
/// idPessoaFalecida.
class TfrmLocalizaFalecidoSalaOS : public TfrmLocalizaOS {
public:
    TfrmLocalizaFalecidoSalaOS();

private:
    static constexpr Modo Sala = Modo(Falecido + 1);

    Sql condicao(bool vendas) const override;
    std::vector<GridColumn> colunas(bool vendas) const override;
    Rows Localiza(bool vendas) const override;
};
