/*
 * Deletes instalments from the end of a plan: the marked ones are locked and judged, then freed of
 * their slips and excluded one by one, the newest first.
 */
#include "billing/instalments/exclusao.h"

#include "billing/instalments/boletosDasParcelas.h"

std::vector<Record> ExigeExcluiveis(const Rows& parcelas, const QList<int>& marcadas)
{
    require(!marcadas.isEmpty(), "Erro: Nenhuma parcela foi marcada para exclusão.");

    std::vector<Record> ultimas;
    // Stops at the first unmarked row from the end. With five instalments, marking the 5th and the
    // 3rd finds only one of the two, and the sizes below differ.
    for (int i = parcelas.size() - 1; i >= 0 && marcadas.contains(parcelas[i].integer("idFatura")); --i)
        ultimas.push_back(parcelas[i]);
    require(std::ssize(ultimas) == marcadas.size(),
            "Erro: As parcelas foram marcadas de forma incorreta!\r"
            "A exclusão deve ser feita começando da última, sem saltar nenhuma parcela.");

    for (const Record& parcela : ultimas)
        require(parcela.isNull("dtPago"),
                "Erro: Não é possível efetuar a exclusão porque há parcelas pagas marcadas. "
                "Não é permitido excluir parcelas pagas.",
                Refusal::information);
    return ultimas;
}

void ExcluiUltimasParcelas(const Parcelamento& parcelamento, const QList<int>& marcadas,
                           const std::function<void(const std::vector<Record>&)>& exigeTambem)
{
    // The lock comes first, so that the rows are read and judged as they stand under it.
    TravaFaturas(marcadas);
    const std::vector<Record> ultimas = ExigeExcluiveis(parcelamento.parcelas(), marcadas);
    if (exigeTambem)
        exigeTambem(ultimas);

    // Every rule has passed, the caller's too, before the first slip is cancelled.
    for (const Record& parcela : ultimas) {
        if (!parcela.isNull("idBoleto"))
            CancelaBoletoOuDesiste(parcela);
        parcelamento.exclui(parcela.integer("idFatura"));
    }
}
