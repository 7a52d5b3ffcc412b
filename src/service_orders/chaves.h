#pragma once

// The keys that the rules of an order name.

namespace StatusOS {
enum : int { Aberta = 1, Executada = 2, Concluida = 3 };

/// An order that has been carried out can no longer be altered.
constexpr bool encerrada(int idStatusOS)
{
    return idStatusOS == Executada || idStatusOS == Concluida;
}
} // namespace StatusOS

namespace TipoOS {
enum : int {
    Particular = 5,
    CreditoIntegral = 6,
    Doacao = 7,
    MeioCreditoPorInadimplencia = 10,
    MeioCreditoPorDispensa = 12
};
}

namespace TipoArquivoOS {
enum : int { CertidaoDeObito = 1, ImagemDoFalecido = 2, Diversos = 3 };
}

/// The kind of the invoices that bill an order.
constexpr int idTipoFaturaOS = 4;

constexpr int idStatusDispensaConcedida = 2;

/// The claim of an insured order, as the analyst follows it with the insurer.
namespace StatusSinistro {
enum : int {
    NaoAtendida = 1,
    SeguroPago = 2,
    NaSeguradora = 3,
    ComPendencia = 4,
    Finalizado = 5,
    CartaoEnviado = 6,
    Revisada = 7,
    Encerrado = 8,
};
}

/// A request to the superintendence about an out-of-area order.
namespace StatusAnalise {
enum : int {
    NaoAtendida = 1,
    ServicoCorrespondente = 2,
    DozeParcelas = 3,
    Indeferido = 4,
    IndeferidoSemRetorno = 5,
    Auditada = 6,
    Dispensa = 7,
};
}
