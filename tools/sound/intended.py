"""How each letter is named and sounded at school, in the voices' phonemes. The scripts are held against this."""

# letter: "name / sound"
LETTERS = {
    "en": {
        "A": "ey / ae", "B": "b iy / b", "C": "s iy / k", "D": "d iy / d", "E": "iy / eh", "F": "eh f / f",
        "G": "jh iy / g", "H": "ey ch / hh", "I": "ay / ih", "J": "jh ey / jh", "K": "k ey / k", "L": "eh l / l",
        "M": "eh m / m", "N": "eh n / n", "O": "ow / aa", "P": "p iy / p", "Q": "k y uw / k w", "R": "aa r / r",
        "S": "eh s / s", "T": "t iy / t", "U": "y uw / ah", "V": "v iy / v", "W": "d ah b ax l y uw / w",
        "X": "eh k s / k s", "Y": "w ay / y", "Z": "z iy / z",
    },
    # A doubled vowel is stressed, a doubled consonant soft.
    "ru": {
        "A": "aa / aa", "B": "b ee / b", "V": "v ee / v", "G": "g ee / g", "D": "d ee / d", "E": "j ee / j ee",
        "Ee": "j oo / j oo", "Zh": "zh ee / zh", "Z": "z ee / z", "I": "ii / ii",
        "Ii": "ii k r aa t k ay j e / j", "K": "k aa / k", "L": "ee ll / l", "M": "ee m / m", "N": "ee n / n",
        "O": "oo / oo", "P": "p ee / p", "R": "ee r / r", "S": "ee s / s", "T": "t ee / t", "U": "uu / uu",
        "F": "ee f / f", "H": "h aa / h", "C": "c ee / c", "Ch": "ch ee / ch", "Sh": "sh aa / sh",
        "Sch": "sch aa / sch", "Tz": "t vv oo r d y j z n aa k /", "Yi": "yy / yy",
        "Mz": "mm aa h kk i j z n aa k /", "Eh": "ee / ee", "Ju": "j uu / j uu", "Ja": "j aa / j aa",
    },
}
