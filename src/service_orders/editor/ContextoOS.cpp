#include "service_orders/editor/ContextoOS.h"

namespace {

/// What was released to pay a partner lapses when the order was opened half a year from the death.
bool liberacaoCaducou(const Record& os)
{
    constexpr qint64 prazoEmMinutos = 181 * 24 * 60;
    return os.flag("flOsForaAtuacao") && os.integer("idStatusOS") == StatusOS::Aberta &&
           os.decimal("vlLiberadoOS") != 0 && !os.isNull("dtFalecimento") &&
           std::abs(minutesBetween(os.dateTime("dtFalecimento"), os.dateTime("dtOS"))) >= prazoEmMinutos;
}

/// Under the order's lock, as every write of its row, so that a window altering it takes the lapse for its own.
void ZeraValorLiberado(int idOS)
{
    Transaction transaction(db);
    if (liberacaoCaducou(TravaOS(idOS)))
        db.call("SPUfunOS_vlLiberadoOS", {{"@idOS", idOS}, {"@nmUsuarioConectado", Geral.nmLogin}, {"@Valor", 0}});
    transaction.commit();
}

} // namespace

void ContextoOS::carrega(int key)
{
    Record lida = key > 0 ? LeOS(key) : Record();
    if (liberacaoCaducou(lida)) {
        ZeraValorLiberado(key);
        // The lapse is stored: an order that cannot be read again after it must not read as if it were not.
        if (!guardedAfterCommit([&] { lida = LeOS(key); },
                                "O valor liberado para a OS fora da área de atuação caducou e foi zerado.",
                                "mostrar a OS"))
            throw Cancelled();
    }
    const Record before = std::exchange(row, lida);
    if (before.integer("idOS") != idOS())
        trocada();
    carregada();
    if (totaisDe(before) != totais())
        mudaramTotais();
}

void ContextoOS::recarrega()
{
    carrega(idOS());
    recarregada();
}
