#pragma once

// The services provided of a stored order. Each write is one transaction with its history lines.

#include "core/forms/linhaMostrada.h"
#include "service_orders/provided/comissao.h"

/// One vehicle's part of a service, as the service-provided dialog checked it. A key of 0 is none.
struct PernaEscolhida {
    int idFilialPrestadora = 0;
    int idCarreiraExecutante = 0, idCarreiraAjudante = 0, idVeiculo = 0;
    /// Of an executor who is not on the payroll.
    QString nmExecutante;
    /// As typed; a row stores them trimmed, in upper case.
    QString dsDe, dsPara;
    int km = 0;
    QDateTime inicio, fim;
    Decimal vlComissaoExecutante, vlComissaoAjudante;
};

struct ServicoPrestadoEscolhido {
    /// The row of funServicoPrestado.
    Record servico;
    PernaEscolhida primeira;
    /// Only when adding.
    std::optional<PernaEscolhida> segunda;
    /// The rows whose executor's bonus the daily rate takes the place of.
    QList<int> substituidos;
    /// The career of the daily rate's executor, whose those rows must still be.
    int idPessoaDiaria = 0;
};

/// What the order is worth against what its instalments bill, in cents.
struct ValoresDaOS {
    Decimal vlTotalOS, vlTotalParcela;
};
/// `os` is a row of LeOS or TravaOS.
ValoresDaOS LeValoresDaOS(const Record& os);

// The rules of the order that the dialog checks on what it has read, and the write again on the order as it stands
// under its lock. `foco` takes the focus after the message.

/// An executed or concluded order takes only the services freed for it.
void ExigeServicoLiberado(const Record& servico, int idStatusOS, QWidget* foco = nullptr);
/// A unique service is on the order or the sale once: `existentes` counts its rows there. A row of it may still be
/// changed. Each says so in its own words.
void ExigeServicoUnico(const Record& servico, int existentes, int idServicoPrestadoDaLinha, DonoDoServico dono,
                       QWidget* foco = nullptr);
/// A service that moves the order on waits until the whole order is billed in instalments.
void ExigeParcelasLancadas(const Record& servico, const ValoresDaOS& valores);
/// The services of a concluded order are not altered.
void ExigeAlteravel(int idStatusOS);

/// Whether a row ticked for the daily rate gives up its executor's bonus: only while it is still the daily rate's
/// executor's, for it may have gone to another since it was ticked. `linha` is the row as it stands under the lock
/// of its order or sale, with idCarreiraExecutante; a row that is gone is refused.
bool SubstituidaPelaDiaria(const Record& linha, const ServicoPrestadoEscolhido& escolhido);

/// The parameters of a row of an order or a sale, without the owner's key.
Params ParametrosDaPerna(const Record& servico, const PernaEscolhida& perna, bool flComissaoZerada);
/// The words that name what an alteration of the stored row `antes` to `novo` changes, in the order of the dialog.
QString DiferencasDoServico(const Record& antes, const Params& novo);

/// The table of the services provided of an order or a sale, its column of their owner, and the key of its rows.
struct TabelaDoServico {
    QString nome, dono, chave;
};
const TabelaDoServico& TabelaDo(DonoDoServico dono);

/// The writes of a row of the services provided of order or sale `id`, which the owner's own write locks, checks
/// and tells in its history around them, in one transaction.
namespace LinhaDoServico {
/// A row of one vehicle's leg.
void insere(DonoDoServico dono, int id, const Record& servico, const PernaEscolhida& perna);
/// A daily rate takes the place of the ticked rows' executor's bonus; they must be the owner's.
void substitui(DonoDoServico dono, int id, const ServicoPrestadoEscolhido& escolhido);
/// The owner's rows of the service.
int conta(DonoDoServico dono, int id, const Record& servico);
/// The stored row, refused when it is gone.
Record le(DonoDoServico dono, int id, int idLinha);
/// The stored row as the dialog that alters it shows it, its version read first into `lida`; refused when it is
/// gone. The alteration is refused when another workstation has changed the row since.
Record mostra(DonoDoServico dono, int id, int idLinha, VersoesLidas& lida);
/// Stores what was chosen over the row `antes`, and gives the words of what changed. The row keeps its mark of a
/// bonus taken away, and so its executor's bonus stays 0.
QString altera(DonoDoServico dono, int id, int idLinha, const Record& antes, const ServicoPrestadoEscolhido& escolhido);
/// Deletes the row, refused when it is gone, and gives the name of its service.
QString exclui(DonoDoServico dono, int id, int idLinha);
} // namespace LinhaDoServico
/// The name of a service provided, as the histories give it.
QString NomeDoServico(const Record& servico);

/// With the columns of funServicoPrestadoOS, and nmServicoPrestado, nmFilial, Executa, Auxilia, Veiculo, nmLogin
/// and flGerarLinkAcompanhamento.
Rows LeServicosPrestados(int idOS);

void IncluiServicoPrestado(int idOS, const ServicoPrestadoEscolhido& escolhido);
/// The row keeps its mark of a bonus taken away, and so its executor's bonus stays 0.
/// Refused when another workstation has changed the row since its dialog read it into `lida`.
void AlteraServicoPrestado(int idOS, int idServicoPrestadoOS, const ServicoPrestadoEscolhido& escolhido,
                           const VersoesLidas& lida);
void ExcluiServicoPrestado(int idOS, int idServicoPrestadoOS);
