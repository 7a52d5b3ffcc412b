#pragma once

/// A line to the test's server that fails as a branch's line does: a socket of its own, in a folder that
/// `Database::open` takes as the server, which passes everything on to the server and back. When told, it lets a
/// "commit" reach the server, waits for the server's whole answer, and then drops both ends: the server has committed,
/// and the program never hears it.
class LossyLine {
public:
    LossyLine();
    LossyLine(const LossyLine&) = delete;
    ~LossyLine();

    /// The folder of its socket.
    QString server() const;
    /// The answer of the next commit is lost, whatever it says.
    void loseNextCommitAnswer();
    /// The next commit never reaches the server, which then holds its transaction open as if the workstation were
    /// still there, until the line goes.
    void swallowNextCommit();
    /// From now on, or no longer, the answer of every commit that the server carries out is lost; a refused one passes.
    void loseCommittedAnswers(bool losing);
    /// While set, a connection that comes is dropped at once: the server cannot be reached. Set too, once an answer is
    /// lost, when `thenUnreachable` has been.
    void setUnreachable(bool unreachable);
    void thenUnreachable();
    /// How many answers it has lost so far.
    int answersLost() const;

    struct State;

private:
    std::shared_ptr<State> state;
};
