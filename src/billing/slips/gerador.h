#pragma once

// The one procedure that issues a slip, and what a bank may put into it.

#include "billing/slips/Cedente.h"
#include "billing/slips/digitos.h"
#include "billing/slips/emissao.h"
#include "core/uGeral.h"

/// The banks refuse a payer without a postal code, so one who has none gets this.
inline const QString CEPPadrao = "01001000", UFPadrao = "SP";

/// The codes of the remittance queue.
namespace MovimentoDeBoleto {
inline const QString Entrada = "01", EntradaComPix = "PX", Cancelamento = "02";
/// In place of a file's key: the movement was carried out online and must go into no file.
constexpr int FeitoOnline = 1;
} // namespace MovimentoDeBoleto

/// What each bank writes in its own way.
struct CamposDoBanco {
    QString dsAgenciaCodCedente, dsNossoNumero;
    /// The last 25 digits of the barcode. There is none when the bank itself makes the barcode.
    std::optional<QString> campoLivre;
};

/// A slip while it is being issued.
struct Boleto {
    PedidoDeBoleto pedido;
    Cedente cedente;

    QDateTime dtEmissao, dtVencimento;
    Decimal vlDocumento;
    QString nmLogradouro, nmBairro, nmCidade, sgEstado;
    /// As printed: those of the address, or else the fallbacks.
    QString cdCEPSacado, cdUFSacado;

    int idBoleto = 0, idBoletoArquivoRemessa = 0;
    /// Without leading zeros.
    QString nnNossoNumero;
    QString nnDocumento;
    CamposDoBanco campos;
    QString cdCodBarras, dsLinhaDigitavel;
};

/// How the bank learns of a new slip.
enum class EntradaDoBoleto {
    /// From the next remittance file.
    Remessa,
    /// Through its web API, once the slip is committed.
    Online,
    /// From the remittance process, the PIX web service having made its charge.
    ComPix,
};

/// A bank's own part in the issue of a slip. Only the first four members are required.
struct Gerador {
    /// The slip table, after which the procedures are named.
    QString tabela;
    /// The national code; "" takes that of the account's bank.
    QString cdBanco;
    int digitosDoNossoNumero = 0;
    CamposDoBanco (*campos)(const Cedente&, const QString& nnNossoNumero) = nullptr;

    int digitosDoDocumento = 10;
    /// The name under which the query is traced, if it is.
    QString arquivoSQL;
    QString faturas = "vwFaturaComAcordo";

    /// These two replace the table's number and update procedures.
    void (*numera)(Boleto&) = nullptr;
    void (*grava)(Boleto&, Params colunas) = nullptr;
    /// Changes the numbered slip before its digits are computed.
    void (*ajusta)(Boleto&) = nullptr;
    QString (*linhaDigitavel)(const QString& cdCodBarras, const Cedente&) = nullptr;
    EntradaDoBoleto (*entrada)(const Boleto&) = nullptr;
    /// The last step of the slip's transaction.
    std::function<void(const Boleto&)> completa;
    /// When `completa` calls a web service, which must hear of each slip once: slips issued together would be asked
    /// for again, one by one, after a failure. So these go one by one from the start.
    bool umAUm = false;
    /// For an online entry, after the commit.
    Emissao (*registra)(const Boleto&) = nullptr;
};

/// Numbers, stores and queues a slip, all or nothing, and then registers it where the entry is online. An invoice
/// that is paid or excluded by then gets none, and its answer says so.
Emissao EmiteBoleto(const Gerador& gerador, const PedidoDeBoleto& pedido, const std::function<Cedente()>& leCedente);
/// The same for several slips of one beneficiary, with an answer for each. They are written together, in one
/// transaction; when that fails, each is issued on its own, so that a failure leaves only its own slip out.
std::vector<Emissao> EmiteBoletos(const Gerador& gerador, const std::vector<PedidoDeBoleto>& pedidos,
                                  const std::function<Cedente()>& leCedente);

/// The parameters that put a movement of the user's in a queue, where it waits for a file.
Params NovoMovimento(int idBoleto, const QString& cdMovimento, const QDateTime& dtMovimento);
