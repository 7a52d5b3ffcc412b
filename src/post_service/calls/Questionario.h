#pragma once

#include "core/PainelDeNotas.h"

/// The steps of a call, one page at a time: the eight of its script, and a last one that the form supplies.
class Questionario : public QWidget {
public:
    struct Resposta {
        int idPerguntaPosOS;
        bool flResposta;
        std::optional<int> vlNota;
        QString dsObservacao;
    };
    struct Variaveis {
        QString Operador, Solicitante, DataOS, Falecido;
    };

    explicit Questionario(const Item& paginaFinal);

    /// The script's texts, with the answers that the call already has.
    void CarregaQuestionario(int idScript, int idPosOS);
    void SubstituiVariaveis(const Variaveis& variaveis);
    /// The steps can still be walked.
    void BloqueiaEdicao();

    /// One for each question that takes an answer.
    std::vector<Resposta> respostas() const;
    bool VerificaReclamacao() const;
    const PainelDeNotas& notas() const { return *pnlNotas; }
    /// What the family said when it gave the grade.
    QString observacaoDaNota() const { return passos[Nota].observacao->text(); }

private:
    /// In the order of nnSequencia, which counts from 1.
    enum Posicao { BoasVindas, Dialogo, Q1, Q2, Q3, Melhorar, Nota, Despedida, Finalizar };

    struct Passo {
        QPlainTextEdit* texto = nullptr;
        RadioGroup* simOuNao = nullptr;
        MemoEdit* observacao = nullptr;
        int idPerguntaPosOS = 0;

        bool sim() const { return !simOuNao || simOuNao->value().flag(); }
    };

    void addPasso(Posicao posicao, const QString& titulo, const QString& pergunta = {});
    void addPagina(const QString& titulo, const Item& conteudo);
    void ExibePagina(int posicao);
    void anda(int sentido);

    std::array<Passo, Finalizar> passos;
    PainelDeNotas* pnlNotas = new PainelDeNotas;
    QListWidget* trvTopicoQuestoes = named("trvTopicoQuestoes", new QListWidget);
    QStackedWidget* paginas = new QStackedWidget;
    QPushButton* btnAnterior = button("Anterior", "go-previous", [this] { anda(-1); });
    QPushButton* btnProximo = button("Próximo", "go-next", [this] { anda(+1); });
};
