#pragma once

// What the work list reads.

#include "platform/db/Sql.h"

enum class CanalPosOS { callCenter, mensagens };

struct FiltroPosOS {
    /// In the order of "Filtrar por".
    enum Tipo {
        Todas,
        NaoAtendidas,
        Atendidas,
        EmAtendimento,
        Rejeitadas,
        OS,
        ReclamacaoPendente,
        Solicitante,
        Falecido,
        Contato,
        ContatoCelular,
    };

    Tipo tipo = Todas;
    /// 0 for all.
    int idRegional = 0, idFilial = 0;
    QDate inicio, fim;
    int cdOS = 0;
    QString texto;

    bool porOS() const { return tipo == OS; }
    bool porTexto() const { return tipo >= Solicitante; }
    bool porData() const { return !porOS() && !porTexto(); }
};

/// The orders to call on one channel, each with its call and its script. One without a call is the call centre's.
Sql filaPosOS(CanalPosOS canal, const FiltroPosOS& filtro);

/// The answers of an order's call, for printing.
Sql MontaAtendimento(int idOS);
